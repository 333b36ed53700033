/*
 * Remembers a variable's value at construction and applies the new one. On destruction it restores
 * the old value, or unsets the variable if it had none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or unsets an environment variable for one scope, then puts it back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // A later setenv may overwrite the string getenv points to, so the value is copied into
        // old_ before Set runs.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};
