/*
 * Builds the list of targets in feeding order, with the printer drivers' between the fixed ones
 * and the last two. Entries hold only a name and a factory, so no target exists until make is
 * called.
 */
#include "tests/fuzz/Target.h"

std::vector<TargetKind> AllTargets() {
    std::vector<TargetKind> targets{
        {"host-request", HostRequestTarget},
        {"host-reply", HostReplyTarget},
        {"host-services", ServiceTarget},
        {"table", TableTarget},
        {"table-texts", TextsTarget},
        {"coo-log", CooLogTarget},
        {"copy", CopyTarget},
        {"tef", TefTarget},
        {"xml-open-coupon", OpenCouponTarget},
        {"xml-receipt", ReceiptTarget},
    };
    for (TargetKind& printer : PrinterTargets())
        targets.push_back(std::move(printer));
    targets.push_back({"ini", IniTarget});
    targets.push_back({"bitmap", BitmapTarget});
    return targets;
}
