#pragma once

#include <cstdint>

namespace platform {

// The faults that a processor or system can report; Linux raises only some of them.
enum class FaultCode : uint32_t {
    GuardPage = 0x80000001,
    Misalignment = 0x80000002,
    Breakpoint = 0x80000003,
    SingleStep = 0x80000004,
    UnwindConsolidate = 0x80000029,
    AccessViolation = 0xC0000005,
    InPageError = 0xC0000006,
    InvalidHandle = 0xC0000008,
    IllegalInstruction = 0xC000001D,
    Noncontinuable = 0xC0000025,
    InvalidDisposition = 0xC0000026,
    ArrayBounds = 0xC000008C,
    FloatDenormal = 0xC000008D,
    FloatDivideByZero = 0xC000008E,
    FloatInexact = 0xC000008F,
    FloatInvalid = 0xC0000090,
    FloatOverflow = 0xC0000091,
    FloatStackCheck = 0xC0000092,
    FloatUnderflow = 0xC0000093,
    IntegerDivideByZero = 0xC0000094,
    IntegerOverflow = 0xC0000095,
    PrivilegedInstruction = 0xC0000096,
    StackOverflow = 0xC00000FD,
};

// Not a std::exception, so that code which handles its own errors does not swallow it.
struct ProcessorFault {
    FaultCode code;
};

// While one lives, a fault of this thread is thrown as ProcessorFault from the instruction that caused it, so the
// stack unwinds. That takes code compiled with -fnon-call-exceptions. Any other fault ends the process as it would.
class FaultGuard {
public:
    FaultGuard();
    FaultGuard(const FaultGuard&) = delete;
    FaultGuard& operator=(const FaultGuard&) = delete;
    ~FaultGuard();

    // Whether one lives on this thread.
    static bool Active();
};

}  // namespace platform
