#include "runtime/driver.h"

int main(int argc, char** argv) { return zr::run_driver(argc, argv); }
