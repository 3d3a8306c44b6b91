#pragma once

#include <stdexcept>

/// Raised for an argument the framework cannot accept, such as an empty cell name.
class CInvalidArgException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
