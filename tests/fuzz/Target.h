#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One reader of outside data, fed through the system's own code. A target is made inside a fresh installation root and
// destroyed before it, makes its valid samples in Prepare, and is then fed damaged copies of them one at a time.
class Target {
public:
    virtual ~Target() = default;

    // Makes the samples, with the system's own writers where it has them. Throws Fault when it cannot.
    virtual std::vector<std::string> Prepare() = 0;

    // Hands the bytes to the reader, in place of sample `sample`. True when the reader took them as valid, false when
    // it refused them. Throws Fault when the outcome breaks the reader's contract: damage taken as valid where the
    // format rules it out, a bound passed, a file left changed.
    virtual bool Feed(const std::string& bytes, size_t sample) = 0;
};

// The reader broke its contract.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& what) {
    if (!condition)
        throw Fault(what);
}

struct TargetKind {
    std::string name;
    std::unique_ptr<Target> (*make)();
};

// One of each kind of outside input, in the order in which a run feeds them.
std::vector<TargetKind> AllTargets();

std::unique_ptr<Target> HostRequestTarget();
std::unique_ptr<Target> HostReplyTarget();
std::unique_ptr<Target> ServiceTarget();
std::unique_ptr<Target> TableTarget();
std::unique_ptr<Target> TextsTarget();
std::unique_ptr<Target> CooLogTarget();
std::unique_ptr<Target> CopyTarget();
std::unique_ptr<Target> TefTarget();
std::unique_ptr<Target> OpenCouponTarget();
std::unique_ptr<Target> ReceiptTarget();
std::vector<TargetKind> PrinterTargets();  // one for each driver
std::unique_ptr<Target> IniTarget();
std::unique_ptr<Target> BitmapTarget();
