// A global's value: a number or a text. Games read and write globals by name.
#pragma once

#include <string>
#include <utility>

namespace zr {

// Holds one number slot and one text slot, with is_str_ telling which kind is current. Assigning a
// number clears the text, and assigning a text sets the number to 0, so nothing of the old kind
// remains after an assignment.
class Value {
public:
    Value() = default;
    Value(double n) : num_(n) {}
    Value(int n) : num_(n) {}
    Value(const char* s) : str_(s), is_str_(true) {}
    Value(std::string s) : str_(std::move(s)), is_str_(true) {}

    bool is_string() const { return is_str_; }
    double num() const { return num_; }
    const std::string& str() const { return str_; }
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    int as_int() const { return static_cast<int>(num_); }

    operator double() const { return num_; }

    Value& operator=(double n) {
        num_ = n;
        is_str_ = false;
        str_.clear();
        return *this;
    }
    // Without an exact int overload, assigning a literal 0 would be ambiguous between double and
    // const char*.
    Value& operator=(int n) { return *this = static_cast<double>(n); }
    Value& operator=(const char* s) { return *this = std::string(s); }
    Value& operator=(std::string s) {
        str_ = std::move(s);
        is_str_ = true;
        num_ = 0;
        return *this;
    }
    Value& operator+=(double n) {
        num_ += n;
        return *this;
    }
    Value& operator-=(double n) {
        num_ -= n;
        return *this;
    }
    Value& operator++() {
        num_ += 1;
        return *this;
    }
    bool operator==(const char* s) const { return is_str_ && str_ == s; }
    bool operator==(const std::string& s) const { return is_str_ && str_ == s; }
    // The kind is compared before the value, so the text "0" does not equal the number 0.
    bool operator==(double n) const { return !is_str_ && num_ == n; }
    bool operator==(int n) const { return !is_str_ && num_ == n; }

private:
    double num_ = 0;
    std::string str_;
    bool is_str_ = false;
};

}  // namespace zr
