// The one-shot explosion flashes of the shoot-out.
#pragma once

namespace game07 {

enum class Tamano { Pequeno, Mediano };

// A red explosion flash at (x, y), drawn above the entities.
void explosion(double x, double y, Tamano t);

}  // namespace game07
