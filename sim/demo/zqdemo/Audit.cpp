/*
 * Works out the figures of a closed day separately from the simulated printer's memory, its
 * driver, the stored coupons, the daily summary and the registers file, and lists where they
 * differ. Each source fills a Figures under shared names, so that Differences can match them by
 * key; a tax rate, for instance, must come out as T1800 from all of them. A group that a source
 * cannot give stays empty and is not compared, while a figure set to 0 is. The registers file is
 * read in one pass that carries dates over from earlier records, so the order of its lines
 * matters.
 */
#include "sim/demo/zqdemo/Audit.h"

#include <set>

#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "fiscal/paf/Leituras.h"
#include "platform/FileSystem.h"
#include "sim/demo/Shop.h"
#include "sim/ecf/Simulator.h"
#include "ui/devices/ecf/ProgramacaoECF.h"

namespace sim::demo {
namespace {

// Turns whole cents into money by multiplication, and a rate into hundredths of a percent by
// division.
constexpr CURRENCY kCent = 0.01_cy;

constexpr char kGross[] = "gross sales";
constexpr char kNet[] = "net sales";
constexpr char kDiscounts[] = "discounts";
constexpr char kSurcharges[] = "surcharges";
constexpr char kCancellations[] = "cancellations";
constexpr char kIssued[] = "coupons";
constexpr char kCancelled[] = "cancelled coupons";
constexpr char kCashOnPrinter[] = "Dinheiro";

// "T1800" or "S0500", as in the registers file but without the printer's slot.
std::string RateName(bool service, CURRENCY rate) {
    // A rate of 18.00 divided by 0.01 gives 1800, and the padding makes 5.00 into 0500. The
    // registers file writes its codes with four digits too, and a name of another width would be
    // reported as two differences.
    return Formata("%c%04d", service ? 'S' : 'T', rate / kCent);
}

// For sources that state no net sales of their own: the totalisers together make up the net, so
// both grow by the same amount. FromDailySummary has a net figure and fills its taxes directly, or
// the net would count twice.
void AddTax(Figures& figures, const std::string& totaliser, CURRENCY amount) {
    figures.taxes[totaliser] += amount;
    figures.sales[kNet] += amount;
}

void AddCoupon(Figures& figures, const CCFDadosCupom& coupon) {
    const bool cancelled = (coupon.GetSituacao() & SituacaoCupom::Cancelado) != 0;
    figures.coupons[kIssued] += 1_cy;
    figures.coupons[kCancelled] += cancelled ? 1_cy : 0;
    figures.sales[kNet] += cancelled ? 0 : coupon.GetVlrTotalAPagar();
    for (const CCFDadosCupomItem& item : coupon.GetRefListaItem()) {
        // The item's own surcharge and its share of the coupon's. Gross sales and cancellations
        // are taken with it, but before any discount.
        const CURRENCY surcharge = item.GetVlrTotalAcrescimo() + item.GetVlrAcrescimoRateio();
        figures.sales[kGross] += item.GetVlrTotalItem() + surcharge;
        // The coupon's cancellation overrides the state of its items. Leaving here keeps a
        // cancelled item's surcharge and discount out of their totals, since the whole amount is
        // already among the cancellations.
        if (cancelled || item.GetSituacaoItem() != SituacaoItem::Emitido) {
            figures.sales[kCancellations] += item.GetVlrTotalItem() + surcharge;
            continue;
        }
        figures.sales[kSurcharges] += surcharge;
        figures.sales[kDiscounts] += item.GetVlrTotalDesconto() + item.GetVlrDescontoRateio();
        const char situation = static_cast<char>(item.GetSituacaoTributaria());
        const bool service = situation == SituacaoTributaria::Servico;
        const bool rated = service || situation == SituacaoTributaria::Tributado;
        // A rated item goes under its rate, as in T1800 or S0500. Any other goes under its
        // situation's letter and a 1, the form of the F1, I1 and N1 that the other sources use.
        figures.taxes[rated ? RateName(service, item.GetAliquota()) : Formata("%c1", situation)] +=
            item.GetVlrFinalItem();
    }
}

// Adds what was paid, by the name that the printer has for the form. A cancelled coupon is left
// out whole, so neither its payments nor its change count.
void AddPayments(Figures& figures, CCFBufferDados& server, const CCFDadosCupom& coupon) {
    if ((coupon.GetSituacao() & SituacaoCupom::Cancelado) != 0)
        return;
    for (const CCFDadosCupomPagamento& payment : coupon.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& paid : payment.GetRefListaFormaPagamento()) {
            CCFDadosFormaPagto form;
            Check(server, server.LeBufferFormaPagto(paid.GetPonteiroFormaPagamento(), &form), "LeBufferFormaPagto");
            // Added up rather than set, since a coupon may be paid in parts and two forms may bear
            // the same name on the printer.
            figures.payments[GetNomeNaImpressora(form)] += paid.GetVlrPago();
        }
    }
    // Change leaves the drawer in cash, whatever form was handed over. For a sale of 42.30 paid
    // with 50.00 in cash, 50.00 was added above and 7.70 goes off here, which leaves 42.30.
    figures.payments[kCashOnPrinter] -= coupon.GetVlrTotalRecebido() - coupon.GetVlrTotalAPagar();
}

// A field of the registers file, by the columns that the tax office publishes, which count from 1.
struct Field {
    size_t first, last;

    // Both ends belong to the field: columns 4 to 23 are the 20 characters from offset 3. The
    // padding is trimmed, so that the text can be compared with names and codes.
    std::string Text(std::string_view line) const { return Apara(line.substr(first - 1, last - first + 1)); }
    int64_t Number(std::string_view line) const { return InteiroInicial64(Text(line)); }
    // The file writes amounts as whole cents without a separator: 0000000012345 is 123.45.
    CURRENCY Amount(std::string_view line) const { return Number(line) * kCent; }
    uint32_t Date(std::string_view line) const { return static_cast<uint32_t>(Number(line)); }
    bool Yes(std::string_view line) const { return Text(line) == "S"; }
};

// Gathers the file's records by day, a line at a time. R03 and R05 carry no date that is read
// here, so they take it from the R02 and R04 that they refer to, which must have come first. Call
// Result once all lines are read, since a later R01 can still rule out the payments.
class RegistersReader {
public:
    RegistersReader(CCFBufferDados& server, std::string_view serial) : serial_(serial) {
        CCFArray<CCFDadosFormaPagto> forms;
        // The A2 records name a payment form by its description, whereas the figures go by the
        // printer's name for it. ReadPayments throws for a description that is not in this table.
        Check(server, server.BuscaFormasPagto({}, &forms), "BuscaFormasPagto");
        for (const CCFDadosFormaPagto& form : forms)
            printerNames_[form.GetDescricao()] = GetNomeNaImpressora(form);
    }

    // The R records name their printer; the other printers of the branch are not the demo's to compare.
    void Read(std::string_view line) {
        constexpr Field kSerial{4, 23};
        if (line.starts_with("R0") && kSerial.Text(line) != serial_) {
            // Only the R01 of another printer sets the mark, which then holds for the whole file;
            // its other records are just dropped. A2 lines don't begin with R0 and pass this test.
            otherPrinters_ = otherPrinters_ || line.starts_with("R01");
            return;
        }
        // Readers by the start of the line. No start here is the beginning of another, so at most
        // one reader takes a line, and records of other types are passed over.
        static constexpr std::pair<std::string_view, void (RegistersReader::*)(std::string_view)> kRecords[] = {
            {"A2", &RegistersReader::ReadPayments},   {"R02", &RegistersReader::ReadReduction},
            {"R03", &RegistersReader::ReadTotaliser}, {"R04", &RegistersReader::ReadCoupon},
            {"R05", &RegistersReader::ReadItem},
        };
        for (const auto& [type, read] : kRecords) {
            if (line.starts_with(type))
                (this->*read)(line);
        }
    }

    // `shared` are the days on which another printer of the branch sold.
    std::multimap<uint32_t, Figures> Result(const std::set<uint32_t>& shared) const {
        // A day has up to four entries under the same key, hence the multimap. They stay apart so
        // that each type of record is compared with the printer on its own and a difference names
        // the records that it comes from.
        std::multimap<uint32_t, Figures> result;
        for (const auto& [day, records] : days_) {
            for (const Figures& figures : {records.reductions, records.coupons, records.items})
                result.emplace(day, figures);
            // A2 is the branch's, over all its printers: it stands for this one's only on a day when no other sold,
            // whether or not the file holds the others' records.
            if (!otherPrinters_ && !shared.contains(day))
                result.emplace(day, records.payments);
        }
        return result;
    }

    // The first and the last day that any record named, by the order of the map. Two zeros stand
    // for a file without any, which DaysOfOtherPrinters takes as nothing to look for.
    std::pair<uint32_t, uint32_t> Days() const {
        return days_.empty() ? std::pair<uint32_t, uint32_t>{} : std::pair{days_.begin()->first, days_.rbegin()->first};
    }

private:
    // Each starts with one figure, so that a record that is missing shows.
    struct Day {
        // Differences skips an empty group. With the 0 in place, a day that has R04 records but no
        // R02 is reported as 0.00 gross sales against the printer's amount.
        Figures reductions{.source = "R02 and R03", .sales = {{kGross, 0}}, .taxes = {{"F1", 0}}};
        Figures coupons{.source = "R04", .sales = {{kNet, 0}}, .coupons = {{kIssued, 0}}};
        Figures items{.source = "R05", .sales = {{kNet, 0}}};
        Figures payments{.source = "A2", .payments = {{kCashOnPrinter, 0}}};
    };

    void ReadPayments(std::string_view line) {
        constexpr Field kDate{3, 10}, kForm{11, 35}, kDocument{36, 36}, kAmount{37, 48};
        // Payments for other kinds of document are passed over, as the figures are those of the
        // coupons. The sum joins forms that share a name on the printer.
        if (kDocument.Number(line) == static_cast<int>(TipoDocumentoPago::CupomFiscal))
            days_[kDate.Date(line)].payments.payments[printerNames_.at(kForm.Text(line))] += kAmount.Amount(line);
    }

    void ReadReduction(std::string_view line) {
        constexpr Field kCrz{47, 52}, kDate{68, 75}, kAmount{90, 103};
        // Kept for the R03 records, which give the number of their reduction but no date to this
        // reader.
        dayOfReduction_[kCrz.Number(line)] = kDate.Date(line);
        days_[kDate.Date(line)].reductions.sales[kGross] += kAmount.Amount(line);
    }

    void ReadTotaliser(std::string_view line) {
        constexpr Field kCrz{47, 52}, kCode{53, 59}, kAmount{60, 72};
        // The code of a rated totaliser begins with its slot: 01T1800 loses two digits and becomes
        // T1800, which is what RateName makes. A code that begins with a letter, such as F1, is
        // kept whole.
        constexpr size_t kSlotDigits = 2;
        static const std::map<std::string, std::string> kOthers{
            {"DT", kDiscounts},  {"DS", kDiscounts},        {"AT", kSurcharges},
            {"AS", kSurcharges}, {"Can-T", kCancellations}, {"Can-S", kCancellations},
        };
        // Throws when no R02 with this number was read before, rather than putting the amount on a
        // wrong day.
        Figures& figures = days_[dayOfReduction_.at(kCrz.Number(line))].reductions;
        const std::string code = kCode.Text(line);
        // Discounts, surcharges and cancellations join their goods and service halves under one
        // name and stay out of the taxes. OPNF is dropped, since AddTax would raise the net sales
        // by it. What remains is a tax totaliser.
        if (kOthers.contains(code))
            figures.sales[kOthers.at(code)] += kAmount.Amount(line);
        else if (code != "OPNF")
            AddTax(figures, EhDigito(code.at(0)) ? code.substr(kSlotDigits) : code, kAmount.Amount(line));
    }

    void ReadCoupon(std::string_view line) {
        constexpr Field kCcf{47, 55}, kDate{65, 72}, kDiscount{87, 99}, kTotal{115, 128}, kIsCancelled{129, 129};
        Day& day = days_[kDate.Date(line)];
        day.coupons.coupons[kIssued] += 1_cy;
        // Counted both as issued and as cancelled, as AddCoupon does. Leaving before the coupon is
        // noted as valid also makes ReadItem pass over its items.
        if (kIsCancelled.Yes(line)) {
            day.coupons.coupons[kCancelled] += 1_cy;
            return;
        }
        dayOfValidCoupon_[kCcf.Number(line)] = kDate.Date(line);
        day.coupons.sales[kNet] += kTotal.Amount(line);
        // An item's total has its share of the coupon's surcharge, but not of its discount.
        day.items.sales[kNet] -= kDiscount.Amount(line);
    }

    void ReadItem(std::string_view line) {
        constexpr Field kCcf{56, 64}, kTotal{216, 229}, kIsCancelled{237, 237};
        // An item whose coupon is not found belongs to a cancelled one, or to one that was not
        // read before it, and is not counted.
        const auto coupon = dayOfValidCoupon_.find(kCcf.Number(line));
        if (coupon != dayOfValidCoupon_.end() && !kIsCancelled.Yes(line))
            days_[coupon->second].items.sales[kNet] += kTotal.Amount(line);
    }

    std::string serial_;
    bool otherPrinters_ = false;
    // From the form's description to its name on the printer.
    std::map<std::string, std::string> printerNames_;
    std::map<int64_t, uint32_t> dayOfReduction_;
    // Coupons that were not cancelled, by their number.
    std::map<int64_t, uint32_t> dayOfValidCoupon_;
    std::map<uint32_t, Day> days_;
};

// Takes a missing name as 0, in line with the rule that a zero figure may be left out, and adds
// nothing to the map as the index operator would.
CURRENCY AmountOf(const Figures::Amounts& amounts, const std::string& name) {
    const auto found = amounts.find(name);
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace

CURRENCY Figures::NetSales() const {
    return AmountOf(sales, kNet);
}

int64_t Figures::Coupons() const {
    // Counts are kept as money so that all groups have one type and one comparison; here they
    // become whole numbers again.
    return CYParaInt64(AmountOf(coupons, kIssued));
}

Figures FromFiscalMemory(uint32_t day) {
    // Held in a local vector, because the iterators below point into it, one of them to the
    // neighbour of the reduction that is found.
    const std::vector<ecf::Reduction> reductions = ecf::Inspect().reductions;
    const auto reduction =
        std::ranges::find(reductions, day, [](const ecf::Reduction& z) { return z.day.movementDate; });
    if (reduction == reductions.end())
        throw std::runtime_error("the printer has no Z reduction of " + FormataDataAMD(day, "-"));
    const ecf::Day& totals = reduction->day;
    // The coupon counter runs on from one reduction to the next, so the day's count is the
    // difference: 57 after an earlier 45 makes 12. The first reduction counts from 0.
    const int earlierCoupons = reduction == reductions.begin() ? 0 : std::prev(reduction)->counters.ccf;

    Figures figures{.source = "the printer",
                    .sales = {{kGross, totals.gross * kCent},
                              {kDiscounts, totals.discounts.Sum() * kCent},
                              {kSurcharges, totals.surcharges.Sum() * kCent},
                              {kCancellations, totals.cancellations.Sum() * kCent}},
                    .coupons = {{kIssued, InteiroParaCY(reduction->counters.ccf - earlierCoupons)},
                                {kCancelled, InteiroParaCY(totals.cancelledCoupons)}}};
    for (const auto& [tax, cents] : totals.taxes) {
        const bool rated = tax.starts_with('T') || tax.starts_with('S');
        // The digits after the letter are a position counted from 1: T03 is element 2 of the rates
        // stored with this reduction. Those are used so that the name rests on what was programmed
        // when the day closed. A position beyond them throws.
        const ecf::Rate rate = rated ? reduction->rates.at(InteiroInicial(tax.substr(1)) - 1) : ecf::Rate{};
        AddTax(figures, rated ? RateName(rate.service, rate.hundredths * kCent) : tax, cents * kCent);
    }
    for (const auto& [form, cents] : totals.payments)
        figures.payments[form] = cents * kCent;
    // The payments hold what was handed over, so the change comes off the cash, as in AddPayments.
    figures.payments[kCashOnPrinter] -= totals.change * kCent;
    // The printer counts what was put into the drawer among its payments.
    if (const auto supply = totals.nonFiscal.find(ecf::kSupply); supply != totals.nonFiscal.end())
        figures.payments[kCashOnPrinter] -= supply->second.amount * kCent;
    return figures;
}

// The driver reports the latest reduction alone, so this must be called after a day is closed and
// before the next one is. It fills no gross sales, payments or coupon counts; the net sales are
// the sum of the totalisers.
Figures FromLastReduction(CCFConexaoImpressora& printer) {
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    if (!printer.DadosUltimaReducaoZ(&z))
        throw std::runtime_error(LeTextoMensagem(printer.GetCodigoUltimoErro()));
    Figures figures{.source = "the last-Z data",
                    .sales = {{kDiscounts, z.vDescontoICMS + z.vDescontoISSQN},
                              {kSurcharges, z.vAcrescimoICMS + z.vAcrescimoISSQN},
                              {kCancellations, z.vCancelamentoICMS + z.vCancelamentoISSQN}}};
    // The array has a fixed size, and only this many entries at its start are in use.
    for (const auto& rate : std::span(z.TotalizadorAliquota).first(z.usQuantidadeAliquotas))
        AddTax(figures, RateName(rate.cISSQN, rate.vAliquota), rate.vValor);
    AddTax(figures, "F1", z.vSubstituicaoICMS);
    AddTax(figures, "I1", z.vIsentoICMS);
    AddTax(figures, "N1", z.vNaoTributadoICMS);
    return figures;
}

Figures FromStoredCoupons(CCFBufferDados& server, const CCFDadosEmissorECF& printer, uint32_t day) {
    // The zeros keep a day without stored coupons in the comparison, where its count and net sales
    // then differ from the printer's.
    Figures figures{.source = "the stored coupons", .sales = {{kNet, 0}}, .coupons = {{kIssued, 0}}};
    const _REG_CF_FILTRO_CUPOMPS filter{.ulPonteiroEmissorECF = printer.GetPonteiroECF(),
                                        .ulDataMovimentacaoInicial = day,
                                        .ulDataMovimentacaoFinal = day};
    const bool read = ParaCadaCupom(server, filter, LeituraCupom::Completa, [&](const CCFDadosCupom& coupon) {
        AddCoupon(figures, coupon);
        AddPayments(figures, server, coupon);
        return true;
    });
    if (!read)
        throw std::runtime_error("the stored coupons could not be read");
    return figures;
}

Figures FromDailySummary(CCFBufferDados& server, const CCFDadosEmissorECF& printer, uint32_t day) {
    CCFArray<CCFDadosMapaResumo> found;
    Check(server,
          server.BuscaMapaResumo({.ulPonteiroECF = printer.GetPonteiroECF(), .ulDataInicial = day, .ulDataFinal = day},
                                 &found),
          "BuscaMapaResumo");
    // The day must have exactly one summary. With none there is nothing to compare, and with
    // several no way to tell which one counts.
    if (found.GetSize() != 1)
        throw std::runtime_error(
            Formata("the server has %d summaries of %s", found.GetSize(), FormataDataAMD(day, "-")));
    const CCFDadosMapaResumo& summary = found[0];
    Figures figures{
        .source = "the daily summary",
        .sales = {{kGross, summary.GetVendaBruta()},
                  {kNet, summary.GetVendaLiquida()},
                  {kDiscounts, summary.GetTotalizadorDescontoICMS() + summary.GetTotalizadorDescontoISSQN()},
                  {kSurcharges, summary.GetTotalizadorAcrescimoICMS() + summary.GetTotalizadorAcrescimoISSQN()},
                  {kCancellations,
                   summary.GetTotalizadorCancelamentoICMS() + summary.GetTotalizadorCancelamentoISSQN()}},
        .taxes = {{"F1", summary.GetTotalizadorSubstituicaoICMS()},
                  {"I1", summary.GetTotalizadorIsencaoICMS()},
                  {"N1", summary.GetTotalizadorNaoIncidenciaICMS()}}};
    // Rates of goods and of services get different letters, so 5.00 in both lists gives T0500 and
    // S0500. Entries with the same rate are added up.
    for (const CCFDadosMapaResumoTotalizador& rate : summary.GetRefListaTotalizadorICMS())
        figures.taxes[RateName(false, rate.GetAliquota())] += rate.GetValor();
    for (const CCFDadosMapaResumoTotalizador& rate : summary.GetRefListaTotalizadorISSQN())
        figures.taxes[RateName(true, rate.GetAliquota())] += rate.GetValor();
    return figures;
}

// The days on which a printer of the branch other than this one stored a coupon on the server.
std::set<uint32_t> DaysOfOtherPrinters(CCFBufferDados& server, const CCFDadosEmissorECF& printer,
                                       std::pair<uint32_t, uint32_t> days) {
    // Days on which the branch's payments cannot be taken as this printer's. The server is asked
    // because the file may leave out the other printers. A cancelled coupon counts as well, as its
    // state is not looked at.
    std::set<uint32_t> shared;
    // The file gave no days, so there is no period to search.
    if (days.first == 0)
        return shared;
    CCFArray<CCFDadosCupom> coupons;
    Check(server,
          server.BuscaCupomFiscal({.ulDataMovimentacaoInicial = days.first,
                                   .ulDataMovimentacaoFinal = days.second,
                                   .ulPonteiroFilial = printer.GetPonteiroFilial(),
                                   .ucDesconsiderarUsuarioFiliais = 1},
                                  &coupons, LeituraCupom::Cabecalho),
          "BuscaCupomFiscal");
    for (const CCFDadosCupom& coupon : coupons) {
        if (coupon.GetPonteiroEmissorECF() != printer.GetPonteiroECF())
            shared.insert(coupon.GetDataMovimentacao());
    }
    return shared;
}

std::multimap<uint32_t, Figures> FromRegistersFile(CCFBufferDados& server, std::string_view path,
                                                   const CCFDadosEmissorECF& printer) {
    RegistersReader reader(server, printer.GetNumeroSerial());
    // The whole file has to be read first: the days that it names set the period in which the
    // other printers' coupons are looked up.
    for (const std::string& line : SeparaLinhas(platform::ReadFile(path)))
        reader.Read(line);
    return reader.Result(DaysOfOtherPrinters(server, printer, reader.Days()));
}

std::vector<std::string> Differences(const Figures& printer, const Figures& other) {
    std::vector<std::string> lines;
    // The comparison is exact, with no tolerance for rounding: one cent makes a line.
    const auto compare = [&](const std::string& name, CURRENCY expected, CURRENCY found) {
        if (found != expected)
            lines.push_back(Formata("%s: %s in %s, %s in %s", name, FormataValorMonetario(expected), printer.source,
                                    FormataValorMonetario(found), other.source));
    };
    // Of these a source gives only some.
    for (const auto& [name, amount] : other.sales)
        compare(name, AmountOf(printer.sales, name), amount);
    // In these groups a name missing on either side counts as 0. If the printer has 100.00 under
    // T1800 and the source holds only F1, T1800 is reported as 100.00 against 0.00. An empty group
    // is one that the source does not hold, and it is skipped.
    for (const auto group : {&Figures::taxes, &Figures::payments, &Figures::coupons}) {
        if ((other.*group).empty())
            continue;
        Figures::Amounts either = other.*group;
        // Only the names matter here: insert leaves the entries that exist, and both amounts are
        // looked up again below.
        either.insert((printer.*group).begin(), (printer.*group).end());
        for (const auto& entry : either)
            compare(entry.first, AmountOf(printer.*group, entry.first), AmountOf(other.*group, entry.first));
    }
    return lines;
}

}  // namespace sim::demo
