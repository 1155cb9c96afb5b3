// The class library's error classes: every error the program shows is an Exception with a Message.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;  // UTF-8
};

// The silent error: handlers may raise it to stop without a word; it is never shown.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The error box's text: a full stop is added when the message ends in a character above ".".
// UTF-8 keeps that test byte-wise: every byte of a non-ASCII character is above ".".
inline std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

// The application object's handling of a caught error, the same in every backend: an EAbort is dropped
// without a word, an Exception is shown with its message, any other error with its own text or none.
template <class Show>
void HandleError(std::exception_ptr error, Show&& show) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        show(e);
    } catch (const std::exception& e) {
        show(Exception(e.what()));
    } catch (...) {
        show(Exception(""));
    }
}

}  // namespace platform
