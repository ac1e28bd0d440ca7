#pragma once

// The layouts of the tax files as their public descriptions give them, and the checks of their figures that go
// beyond what a layout decides. Each check gives one line of text per fault.

#include "tests/support/fiscal/TaxFile.h"

namespace fiscal {

// EFD ICMS/IPI, layout version 010, as a shop fills it: blocks 0, C, D, E, G, H, K, 1 and 9, signed.
const Layout& SpedFiscal();

// Block 0 names every item, unit and participant that a line cites; the analytic lines add up to their documents, to
// the coupons' items and to the printers' totalisers; the ICMS assessment adds up the analytic lines as written. In
// profile B, services are outside the analytic lines and the totalisers' items.
std::vector<std::string> CheckSpedFiscal(const TaxFile& file);

// The card sales per administrator in the layout of SPED Fiscal, without blocks.
const Layout& Registro1600();
// Every administrator of a 1600 line has its 0150, and none has two.
std::vector<std::string> CheckRegistro1600(const TaxFile& file);

// The same totals, one quoted line per administrator.
const Layout& Registro1600KR();

// SEF II of Pernambuco: the opening record, the consumer notes, and the printers' coupons with their items.
const Layout& SefII();
// The notes' and coupons' sums against their items.
std::vector<std::string> CheckSefII(const TaxFile& file);

// LFPD, the digital books of Ato COTEPE/ICMS 35/05 as the Distrito Federal takes them: blocks 0, A, B, C, D, E, H, 8
// and 9, unsigned, and 9990 counted in 9999 only.
const Layout& Lfpd();
// Block 0 names every participant, item and nature that an invoice cites, once; the items add up to their invoices;
// the goods of each live coupon and its services add up to its total, and a cancelled coupon's cancelled items to its
// total; the coupons of one printer's day name one reduction.
std::vector<std::string> CheckLfpd(const TaxFile& file);

}  // namespace fiscal
