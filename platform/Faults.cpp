/*
 * Turns SIGSEGV, SIGBUS, SIGFPE and SIGILL into C++ exceptions on threads that hold a guard. The
 * first guard of the process installs the handlers, and the first on a thread gives it a signal
 * stack and notes where its own stack ends. A per-thread count of guards then steers the handler:
 * above zero, a processor's fault is translated and thrown; otherwise the previous action is put
 * back and gets the signal.
 */
#include "platform/Faults.h"

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace platform {
namespace {

// A count, not a flag, so that guards can nest: when the inner of two ends, 1 is left and faults
// are still thrown.
thread_local int guards = 0;
// Stays 0 when the thread's attributes can't be read; no address is below that, so FaultOf then
// reports a SIGSEGV as AccessViolation.
thread_local uintptr_t stackLimit = 0;
struct sigaction previousActions[NSIG];

// The handler needs a stack of its own to report that the thread's has run out.
class HandlerStack {
public:
    HandlerStack() {
        const stack_t stack{.ss_sp = memory_.data(), .ss_size = memory_.size()};
        ::sigaltstack(&stack, &previous_);

        pthread_attr_t attributes;
        if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
            void* lowest = nullptr;
            size_t size = 0;
            ::pthread_attr_getstack(&attributes, &lowest, &size);
            ::pthread_attr_destroy(&attributes);
            stackLimit = reinterpret_cast<uintptr_t>(lowest);
        }
    }
    ~HandlerStack() { ::sigaltstack(&previous_, nullptr); }

private:
    std::vector<std::byte> memory_ = std::vector<std::byte>(128 * 1024);
    stack_t previous_{};
};

FaultCode ArithmeticFault(int cause) {
    switch (cause) {
        case FPE_INTDIV: return FaultCode::IntegerDivideByZero;
        case FPE_INTOVF: return FaultCode::IntegerOverflow;
        case FPE_FLTDIV: return FaultCode::FloatDivideByZero;
        case FPE_FLTOVF: return FaultCode::FloatOverflow;
        case FPE_FLTUND: return FaultCode::FloatUnderflow;
        case FPE_FLTRES: return FaultCode::FloatInexact;
        case FPE_FLTSUB: return FaultCode::ArrayBounds;
        default: return FaultCode::FloatInvalid;
    }
}

FaultCode FaultOf(const siginfo_t& signal) {
    constexpr uintptr_t kLargestFrame = 64 * 1024;
    const auto address = reinterpret_cast<uintptr_t>(signal.si_addr);
    switch (signal.si_signo) {
        case SIGFPE: return ArithmeticFault(signal.si_code);
        case SIGBUS: return signal.si_code == BUS_ADRALN ? FaultCode::Misalignment : FaultCode::InPageError;
        case SIGILL:
            return signal.si_code == ILL_PRVOPC ? FaultCode::PrivilegedInstruction : FaultCode::IllegalInstruction;
        // With stackLimit at 0x70010000, a touch at 0x7000F000 is 4096 bytes below it and gives
        // StackOverflow; a null pointer is far more than 64 KiB below and gives AccessViolation.
        default:
            return address < stackLimit && stackLimit - address <= kLargestFrame ? FaultCode::StackOverflow
                                                                                 : FaultCode::AccessViolation;
    }
}

void OnFault(int number, siginfo_t* signal, void*) {
    // The kernel gives the faults it detects a positive code; kill and raise give zero or less.
    const bool raisedByProcessor = signal->si_code > 0;
    if (guards > 0 && raisedByProcessor)
        throw ProcessorFault{FaultOf(*signal)};

    // On return the instruction faults again, now to whoever handled it before.
    ::sigaction(number, &previousActions[number], nullptr);
    // A signal that was sent doesn't recur on return as a faulting instruction does, so it is
    // raised again for the restored action.
    if (!raisedByProcessor)
        ::raise(number);
}

void InstallHandlers() {
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    // The handler never returns after a throw, so the signal must not be left blocked.
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        ::sigaction(number, &action, &previousActions[number]);
}

}  // namespace

FaultGuard::FaultGuard() {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    thread_local const HandlerStack stack;
    ++guards;
}

FaultGuard::~FaultGuard() {
    --guards;
}

bool FaultGuard::Active() {
    return guards > 0;
}

}  // namespace platform
