/*
 * Drives a set of damages through the month's fiscal files and expects a refusal for each damage
 * that is not exempted. MakeKinds describes the records to harm, KindOf binds a description to a
 * record struct and to the code that rewrites it, and Damages turns a description into named
 * actions on the shop's files. The parameterised test takes one description at a time: it proves
 * that the files can be written, keeps a copy of the .DAT files, then applies a damage, runs the
 * generators and the check, and puts the copy back before the next damage. The names of the
 * damages are also keys: a damage named in a description's list of exemptions is skipped. A
 * smaller test at the end covers a COO that wraps past 999999 at a reduction.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/files/CFArqBase.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/Catalogo.h"
#include "data/files/records/RegOperacao.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "tests/fiscal/books/PrinterChain.h"
#include "tests/support/data/RecordFields.h"

namespace {

using record_fields::Field;

// Every kind of record that holds what the printer counted, damaged as a thief would: one record removed, one cut
// short, the whole file removed (the control record's with the printer's whole COO log, or that log alone), its runs of
// child records moved past the end of their files, and each field of one record moved by one unit and by a million with
// the record sealed again. The kinds' fields come from their structs, so a field added to one is swept as soon as it
// exists. Whatever is damaged, the check reports it and every file of the month is refused, naming the printer and the
// day, unless the field is one that holds nothing that the printer counted, as its kind's list of those says and why.
struct Kind {
    // Goes into the failure trace and, with its punctuation replaced, into the name of the test,
    // so two kinds must still differ once every sign but letters and digits has become an
    // underscore.
    const char* name;
    const DescricaoArquivo* file;
    uint32_t day;       // of the file, 0 for one of every day
    // Counted from 1, because the first slot of a file, as large as a record, holds no record:
    // position 1 starts at byte recordSize.
    uint32_t position;  // the record that is damaged
    size_t recordSize;
    std::vector<Field> fields;
    // The fields that hold nothing that the printer counted, by offset, with the reason.
    std::map<size_t, const char*> uncounted;
    // The damages, by name, that no stored figure tells from a sound history, with the reason.
    std::map<std::string, const char*> unheld;
    // The runs of child records that the record points at: the offsets of the first one's position and of their count,
    // and the file that holds them.
    struct Run {
        const char* what;
        // Byte offsets inside the parent record. Both fields are copied as four-byte integers, so
        // a count kept in two bytes cannot be listed here without changing the code that damages
        // the run.
        size_t first, count;
        const DescricaoArquivo* file;
        size_t recordSize;
    };
    std::vector<Run> runs;
    // Rewrites the record through the record engine, which seals it again where its kind is sealed.
    std::function<void(const std::string& path, uint32_t position, const std::function<void(void*)>& change)> reseal;

    // A file of one day is named by its prefix and the date: a nome of CFMRCAB with day 20260115
    // gives CFMRCAB20260115.DAT, the name that the fixture's Summary builds. With day 0 the nome
    // must already be the whole file name, extension included.
    std::string FileName() const {
        return std::string(file->nome) + (day == 0 ? std::string() : Formata("%u.DAT", day));
    }
};

// The struct is deduced from the catalogue entry, so the size, the fields and the rewriting cannot
// belong to different records. The address of `file` is kept and later compared with that of
// Catalogo::ControleECF, so pass the catalogue's own object and never a copy or a temporary. Note
// the order of the last arguments: runs come before unheld, so a kind with exemptions and no runs
// passes an empty list between them.
template <class R>
Kind KindOf(const char* name, const ArquivoDe<R>& file, uint32_t day, uint32_t position,
            std::map<size_t, const char*> uncounted, std::vector<Kind::Run> runs = {},
            std::map<std::string, const char*> unheld = {}) {
    constexpr auto fields = record_fields::Fields<R>();
    // Designated initialisers must follow the order in which Kind declares its members, so a
    // member moved there has to move here too.
    return {.name = name,
            .file = &file,
            .day = day,
            .position = position,
            .recordSize = sizeof(R),
            .fields = {fields.begin(), fields.end()},
            .uncounted = std::move(uncounted),
            .unheld = std::move(unheld),
            .runs = std::move(runs),
            .reseal = [](const std::string& path, uint32_t position, const std::function<void(void*)>& change) {
                // The struct's type is known only inside this lambda; callers see a void pointer
                // and work by byte offsets. The file is opened without leave to create it, so a
                // wrong path fails the assertion instead of leaving a new empty file that would
                // look like a damage.
                CCFArqRegistros<R> open;
                ASSERT_EQ(open.Abrir(path, ModoArquivo::Gravacao, Criacao::Nunca), S_OK) << path;
                R record{};
                // The record is read before it is changed, so that the fields the change leaves
                // alone go back as they were. Writing through the engine renews the seal, and a
                // refusal must then come from what the record says and not from a broken seal.
                ASSERT_EQ(open.Le(position, record), S_OK) << path << " " << position;
                change(&record);
                ASSERT_EQ(open.Grava(position, record), S_OK) << path << " " << position;
                ASSERT_EQ(open.Fechar(), S_OK);
            }};
}

// Offsets identify the fields because the sweep compares them with the offsets of the reflected
// fields. A field moved within its struct is followed without an edit, and one renamed stops the
// build.
#define AT(Record, field) offsetof(Record, field)

// The one place that words these names. The exemptions and the damages both call it, and they
// match by exact text: MovedBy(8, -1) gives "the field at byte 8 moved by -1" on both sides.
std::string MovedBy(size_t offset, int64_t by) {
    return Formata("the field at byte %zu moved by %ld", offset, static_cast<long>(by));
}

// Has to be the day whose files the fixture writes, as in its CFCXCF20260115.DAT: with another
// date the test stops where it looks for the kind's file.
constexpr uint32_t kDay = 20260115;

// What the books declare of a coupon beyond its COO, printer, day, state and items' figures, which the chain holds,
// and what only the till knows.
const char* const kTill = "the till's own: no counter of the printer holds it and no file declares it as counted";
// The reasons are for the reader: the sweep looks up the key and never reads the text, so a poor
// reason exempts a field as fully as a good one.
const char* const kERP = "a link to the ERP's or the shop's own tables: the printer counts nothing of it";
const char* const kChild =
    "the place of child records: a run moved is a coupon read otherwise, which its own rules tell";
const char* const kNotCounted = "a tax that the printer does not count: the books take it from the sale, as they must";
const char* const kTyped =
    "the discount as the operator typed it, money or a percentage: the printer counted the amount that it gave, which "
    "is held";
const char* const kInstalments =
    "the instalments that a payment is due in and what each form paid of them: the printer counts what each form paid, "
    "which is held, and no instalment";
const char* const kForm =
    "the shop's own form of payment and its kind: the printer registers what each form paid, which is held, and its "
    "summary holds no counter of the forms";

const char* const kLastGross =
    "the gross sales of the day of the last reduction, which the till does not ask the printer for and logs as 0: the "
    "day's gross sales and the grand total that the log holds at every entry give it";
// The day's first coupon entry follows the previous day's reduction, whose entry holds none of the day's receipts nor
// of the reports among the documents that the till does not log.
const char* const kFirstOfTheDay =
    "one fewer at the day's first entry, whose entry before is the previous day's reduction: a reduction clears the "
    "receipts and its entry holds no GRG, and the documents before the entry that the till does not log may be reports";

// The two lists exempt differently. A field in uncounted gets none of its three moves, while an
// entry in unheld drops the single damage of that name. The coupon's cSituacao, for instance, is
// spared the move by -1, but the moves by 1 and by 1000000 must still be refused. A scalar field
// in neither list is swept, so a new field of a struct fails its test until the chain holds it or
// a list here says why it does not.
std::vector<Kind> MakeKinds() {
    using C = REG_CF_CUPOM;
    using I = REG_CF_CUPOM_ITEM;
    using P = REG_CF_CUPOM_PAGAMENTO;
    using F = REG_CF_CUPOM_FORMA_PAGAMENTO;
    using L = REG_CF_LOG_COO;
    using M = REG_CF_MAPA_RESUMO;
    using T = REG_CF_MAPA_RESUMO_TOTALIZADOR;
    using E = REG_CF_CTRL_EMISSOR_ECF;
    // Shared by the three rate lines, at positions 1 to 3 of the day's totaliser file; the rate
    // and the value are left out so that they are swept.
    const std::map<size_t, const char*> rateLine = {
        {AT(T, ucSequencia),
         "the printer's number of the totaliser, a label: the rate and the value are what it counted"},
        {AT(T, ucTipo), "told by the run of the summary that holds the line (ICMS or ISSQN), which the chain reads"},
    };
    // The base for both kinds of log entry. CDC, GRG and CRO are not in it: for a coupon's entry
    // their moves by 1 and by 1000000 must be refused, and the move by -1 is exempted by name
    // further down.
    const std::map<size_t, const char*> logEntry = {
        {AT(L, vVendaBrutaUltimaRedZ), kLastGross},
        {AT(L, ulDataRegistro), kTill},
        {AT(L, ulHoraRegistro), kTill},
        {AT(L, cIntegradoBaseCentral), kTill},
        {AT(L, cOrigemBaseCentral), kTill},
        {AT(L, ulNumeroCRZ), "a coupon's entry holds the CRZ of the reduction before it, which the summaries chain"},
    };
    std::map<size_t, const char*> reductionEntry = logEntry;
    // The entry of a reduction carries the counter that the reduction itself reached, 7 on the
    // 15th, where the coupons before it still carry 6. The chain can therefore hold it, and taking
    // the exemption away puts the field back into the sweep.
    reductionEntry.erase(AT(L, ulNumeroCRZ));
    // The log's last entry has none after it that its CDC and GRG would go back from, and the summary's CDC and GRG are
    // the day's counts on some printers rather than the log's.
    reductionEntry[AT(L, ulNumeroCDC)] =
        "not held at the log's last entry: the day's receipts, which the reduction clears; every later entry holds it";
    // Exempts all three moves of the field for the reduction's entry, since it is the last one of
    // the log; the coupon's entry, which has others after it, keeps its stricter rule.
    reductionEntry[AT(L, ulNumeroGRG)] =
        "not held at the log's last entry: no later entry to go back from, and summaries count reports otherwise";
    // The positions rest on the order in which the fixture stores things: the log of the 15th
    // takes coupons 601, 602 and 603 at positions 1 to 3 and the reduction at 4. The test checks
    // that a record exists at the position, not which one it is, so a change to the fixture's
    // order must be carried over here.
    return {
        KindOf(
            "coupon header", Catalogo::CupomCupom, kDay, 1,
            {
                {AT(C, vDescontoEspecialDigitado), kTyped},
                {AT(C, vVlrTotalPis), kNotCounted},
                {AT(C, vVlrTotalCofins), kNotCounted},
                {AT(C, ulChaveMensagem), kTill},
                {AT(C, ulChaveMD5Emissor), kTill},
                {AT(C, ulChaveCompostaPVDAV), kERP},
                {AT(C, ulChaveCompostaIntegracao), kERP},
                {AT(C, ulDataEmissao), kTill},
                {AT(C, ulHoraEmissao), kTill},
                {AT(C, ulDataGravacao), kTill},
                {AT(C, ulHoraGravacao), kTill},
                {AT(C, ulPonteiroCliente), kERP},
                {AT(C, ulPonteiroVendedor), kERP},
                {AT(C, ulPonteiroTabelaPrecoProduto), kERP},
                {AT(C, ulPonteiroTabelaPrecoServico), kERP},
                {AT(C, ulPosicaoItemEspelho), kChild},
                {AT(C, ulQuantItemEspelho), kChild},
                {AT(C, ulPosicaoDadosCliente), kChild},
                {AT(C, ulPosicaoNotaFiscal), kChild},
                {AT(C, ulPonteiroUsuario), kERP},
                {AT(C, ulPonteiroUsuarioCancelamento), kERP},
                {AT(C, cTipoDescontoDigitado), kTill},
                {AT(C, cTipoOrigem), "any origin that the printer numbers counts alike"},
                {AT(C, cGerouNotaFiscal), kTill},
                {AT(C, cIntegradoBaseCentral), kTill},
                {AT(C, cIntegradoFiscal), kTill},
                {AT(C, cIntegradoContabil), kTill},
                {AT(C, cIntegradoFinanceiro), kTill},
                {AT(C, cIntegradoEstoque), kTill},
                {AT(C, ulNumeroNotaManual), "the number of a manual note, which the printer does not count"},
                {AT(C, ulDataEmissaoNotaManual), "the date of a manual note, which the printer does not count"},
                {AT(C, llChaveQuemGerou), kTill},
                {AT(C, cDescontoAutorizado), kTill},
                {AT(C, ucIntegradoIntranetZafirela), kTill},
                {AT(C, ucPossuiTrocoCartao), kTill},
            },
            {{"items", AT(C, ulPosicaoItens), AT(C, ulQuantItens), &Catalogo::CupomItem, sizeof(I)},
             {"payments", AT(C, ulPosicaoPagamentos), AT(C, ulQuantPagamentos), &Catalogo::CupomPagamento, sizeof(P)}},
            {{MovedBy(AT(C, cSituacao), -1),
              "an issued coupon made one in state 0, which a coupon has until its till stores it and which the check "
              "and every file count and declare as issued"}}),
        KindOf("coupon item", Catalogo::CupomItem, kDay, 1,
               {
                   {AT(I, vVlrUnitarioIPI), kNotCounted},
                   {AT(I, vVlrDescontoUnitario), "the unit's share of the item's discount, which is held"},
                   {AT(I, vVlrAcrescimoUnitario), "the unit's share of the item's surcharge, which is held"},
                   {AT(I, vVlrTotalIPI), kNotCounted},
                   {AT(I, vVlrDescontoRateioKit), "a part of the item's share of the discount, whose sum is held"},
                   {AT(I, vVlrDescontoRateioCondicao), "a part of the item's share of the discount, whose sum is held"},
                   {AT(I, vVlrDescontoRateioEspecial), "a part of the item's share of the discount, whose sum is held"},
                   {AT(I, vDescontoUnitarioDigitado), kTill},
                   {AT(I, vVlrIPI), kNotCounted},
                   {AT(I, vVlrPis), kNotCounted},
                   {AT(I, vVlrCofins), kNotCounted},
                   {AT(I, vFatorIncidenciaPis), kNotCounted},
                   {AT(I, vFatorIncidenciaCofins), kNotCounted},
                   {AT(I, vFatorIncidenciaDiferidaPis), kNotCounted},
                   {AT(I, vFatorIncidenciaDiferidaCofins), kNotCounted},
                   {AT(I, vVlrTotalAproxTributos), kNotCounted},
                   {AT(I, vVlrAproxTributosFederais), kNotCounted},
                   {AT(I, vVlrAproxTributosRegionais), kNotCounted},
                   {AT(I, ulChaveComplemento), kTill},
                   {AT(I, ulPonteiroProdutoServicoChave), kERP},
                   {AT(I, ulPosicaoLote), kChild},
                   {AT(I, ulPonteiroTalvoNaturezaReceita), kERP},
                   {AT(I, ulPonteiroTalvoContaContabilSPED), kERP},
                   {AT(I, ulPonteiroTabelaPreco), kERP},
                   {AT(I, ulPonteiroKit), kERP},
                   {AT(I, usCodigoTipoItem), kERP},
                   {AT(I, usPonteiroTalvoCFOP), kERP},
                   {AT(I, usCSTPIS), kNotCounted},
                   {AT(I, usCstDiferidaPis), kNotCounted},
                   {AT(I, usCSTCOFINS), kNotCounted},
                   {AT(I, usCstDiferidaCofins), kNotCounted},
                   {AT(I, cTipoDescontoDigitado), kTill},
                   {AT(I, cTipoProdutoServico), "told by the item's taxation and kind of rate, which are held"},
                   {AT(I, cCasasDecimaisValorUnitario), kTill},
                   {AT(I, cIndicadorIAT), kTill},
                   {AT(I, cPonteiroTalvoSituacaoTributaria), kERP},
                   {AT(I, cPonteiroTalvoCSOSN), kERP},
                   {AT(I, cIntegradoEstoque), kTill},
               }),
        KindOf("payment", Catalogo::CupomPagamento, kDay, 1,
               {
                   {AT(P, ulPonteiroCondicaoPagamento), kERP},
                   {AT(P, ulPosicaoParcelas), kInstalments},
                   {AT(P, ulQuantParcelas), kInstalments},
               },
               {{"forms", AT(P, ulPosicaoFormaPagamento), AT(P, ulQuantFormaPagamento), &Catalogo::CupomFormaPagto,
                 sizeof(F)}}),
        KindOf("payment form", Catalogo::CupomFormaPagto, kDay, 1,
               {
                   {AT(F, ulPonteiroFormaPagamento), kForm},
                   {AT(F, ulPosicaoRetornoTEF), kChild},
                   {AT(F, ulQuantDadosRetornoTEF), kChild},
                   {AT(F, ulPosicaoCheque), kChild},
                   {AT(F, ulPosicaoIndiceParcela), kInstalments},
                   {AT(F, ulQuantIndiceParcelaPagto), kInstalments},
                   {AT(F, cTipoPagamento), kForm},
                   {AT(F, cIndicadorEntrada), kInstalments},
                   {AT(F, cFlagModuloTef), kTill},
               }),
        KindOf("COO-log entry of a coupon", Catalogo::ControleCOO, kDay, 1, logEntry, {},
               {{MovedBy(AT(L, ulNumeroCDC), -1), kFirstOfTheDay},
                {MovedBy(AT(L, ulNumeroGRG), -1), kFirstOfTheDay},
                {MovedBy(AT(L, ulNumeroCRO), -1),
                 "the CRO made 0, which an entry keeps of a counter that its printer did not give, as an older log "
                 "keeps none"}}),
        KindOf("COO-log entry of the reduction", Catalogo::ControleCOO, kDay, 4, reductionEntry),
        KindOf(
            "daily summary", Catalogo::MapaResumo, kDay, 1,
            {
                {AT(M, vTotalizadorDescontoNF), "a non-fiscal totaliser: no file declares one"},
                {AT(M, vTotalizadorAcrescimoNF), "a non-fiscal totaliser: no file declares one"},
                {AT(M, vTotalizadorCancelamentoNF), "a non-fiscal totaliser: no file declares one"},
                {AT(M, ulChaveCompostaIntegracao), kERP},
                {AT(M, ulPosicaoTotalizadoresNF), "the run of non-fiscal totalisers, of which none is declared"},
                {AT(M, usQtdTotalizadoresNF), "the run of non-fiscal totalisers, of which none is declared"},
                {AT(M, ulPosicaoContadores), "the run of the printer's other counters, which no file declares"},
                {AT(M, usQtdContadores), "the run of the printer's other counters, which no file declares"},
                {AT(M, ulDataEmissao), "when the reduction was printed; the day is the movement day, which is held"},
                {AT(M, ulHoraEmissao), "when the reduction was printed; the day is the movement day, which is held"},
                {AT(M, cModoReducao), kTill},
                {AT(M, cOrigem), kTill},
                {AT(M, cIntegradoBaseCentral), kTill},
                {AT(M, cIntegradoFiscal), kTill},
                {AT(M, cIntegradoContabil), kTill},
                {AT(M, cIntegradoFinanceiro), kTill},
                {AT(M, cIntegradoEstoque), kTill},
            },
            {},
            {{MovedBy(AT(M, ulCOOFinal), 1),
              "the document's before the reduction made the reduction's own: a summary keeps either as its last COO, "
              "as its printer reports it, and no stored field tells which"},
             {MovedBy(AT(M, ulCOOInicial), 1),
              "one of the day's documents: the first COO is the day's first, the one before it or the reduction's, "
              "as the printer and the till's log give it, and no file declares it"},
             {MovedBy(AT(M, ulCOOInicial), -1),
              "one of the day's documents: the first COO is the day's first, the one before it or the reduction's, "
              "as the printer and the till's log give it, and no file declares it"}}),
        KindOf("rate line T12", Catalogo::MapaResumoTotalizador, kDay, 1, rateLine),
        KindOf("rate line T07", Catalogo::MapaResumoTotalizador, kDay, 2, rateLine),
        KindOf("rate line S05", Catalogo::MapaResumoTotalizador, kDay, 3, rateLine),
        KindOf("ECF control record", Catalogo::ControleECF, 0, 1,
               {{AT(E, ulCRZEnvioFisco), "the sending's own mark of the last reduction sent, which no file declares"}},
               {},
               {{MovedBy(AT(E, ulPosicaoUltimoLogCOO), -1),
                 "naming the entry before the printer's last, as a till stopped between writing an entry and the "
                 "control record that names it leaves it"}}),
    };
}

const std::vector<Kind>& Kinds() {
    // Built at the first call and kept until the program ends, so the references that the tests
    // and their closures take into it stay valid. Being a local static, it is also ready whenever
    // the registration of the tests first asks for its size.
    static const std::vector<Kind> kinds = MakeKinds();
    return kinds;
}

// The parameter is an index into Kinds() and not the kind itself, which keeps the instantiation
// small and lets the test name be looked up from the same list.
class PrinterChainSweep : public PrinterChain, public testing::WithParamInterface<size_t> {
protected:
    struct Damage {
        std::string name;
        // Does its work when called, not when the list is built: it reads the file as it then
        // stands, which is why the files must be whole again before the next one runs.
        std::function<void()> apply;
    };

    std::string Path(const std::string& name) const { return shop_.Folder() + name; }


    // Expects the damaged record to exist, which the test asserts beforehand. The closures capture
    // by copy, and for the reference `kind` that means a copy of the whole description, so they do
    // not depend on this call's locals.
    std::vector<Damage> Damages(const Kind& kind) {
        std::vector<Damage> damages;
        const std::string path = Path(kind.FileName());
        // No one is subtracted from the position, because the first slot is skipped: with records
        // of 100 bytes, position 1 covers bytes 100 to 199.
        const size_t at = kind.position * kind.recordSize;
        // Joins what comes before the record to what comes after it, so later records move down
        // one position. If the record is the last, the second part starts exactly at the end and
        // is empty; a start beyond the end would throw, hence the size asserted by the test.
        damages.push_back({"one removed", [=] {
                               const std::string bytes = Read(path);
                               platform::ReplaceFile(path, bytes.substr(0, at) + bytes.substr(at + kind.recordSize));
                           }});
        // Keeps the first half of the record and drops all that follows it. With records of 100
        // bytes and position 1 the file ends at byte 150, in the middle of a record, which a plain
        // removal never causes.
        damages.push_back(
            {"one cut short", [=] { platform::ReplaceFile(path, Read(path).substr(0, at + kind.recordSize / 2)); }});
        damages.push_back({"the file removed", [=] { platform::RemoveFile(path); }});
        // The printer's whole COO log, every day of it, with or without the control record that names its last entry:
        // what stands of its days, coupons that it numbered and summaries read from it, only a logged printer leaves.
        if (kind.file == &Catalogo::ControleECF)
            for (const bool withTheControl : {false, true})
                damages.push_back({withTheControl ? "the printer's whole log removed with it"
                                                  : "the printer's whole log removed, the control record kept",
                                   [=, this] {
                                       // Matches the log files of every day and not just the
                                       // 15th's, so that no earlier entry is left from which the
                                       // printer could still be seen to have been logged.
                                       for (const std::string& name : platform::ListFiles(
                                                shop_.Folder(), std::string(Catalogo::ControleCOO.nome) + "*.DAT"))
                                           platform::RemoveFile(Path(name));
                                       if (withTheControl)
                                           platform::RemoveFile(path);
                                   }});
        // A run of child records that ends one past the end of their file, or starts past it: the reads stop short of
        // what the record counts.
        for (const Kind::Run& run : kind.runs) {
            // The children are looked for in the file of the parent's own day, so runs suit only
            // kinds that have a day.
            const std::string children = Path(std::string(run.file->nome) + Formata("%u.DAT", kind.day));
            for (const bool starts : {false, true})
                damages.push_back({Formata(starts ? "its %s start past the end of their file"
                                                  : "its %s run one past the end of their file",
                                           run.what),
                                   [=] {
                                       // The last valid position in the child file: its slots less
                                       // the first, which holds no record. It is measured when the
                                       // damage is applied, on the restored file.
                                       const auto records =
                                           static_cast<uint32_t>(Read(children).size() / run.recordSize - 1);
                                       kind.reseal(path, kind.position, [&](void* record) {
                                           char* bytes = static_cast<char*>(record);
                                           uint32_t first = 0, count = 0;
                                           std::memcpy(&first, bytes + run.first, sizeof first);
                                           std::memcpy(&count, bytes + run.count, sizeof count);
                                           // With 4 child records, a run moved past the end starts
                                           // at 5 and keeps its count. Otherwise the start stays
                                           // and the count grows until the last position is 5:
                                           // from a start of 1, 4 + 2 - 1 gives 5 records, at
                                           // positions 1 to 5. Missing the end by a single record
                                           // is the narrowest case that the readers have to
                                           // notice.
                                           if (starts)
                                               first = records + 1;
                                           else
                                               count = records + 2 - first;
                                           std::memcpy(bytes + run.first, &first, sizeof first);
                                           std::memcpy(bytes + run.count, &count, sizeof count);
                                       });
                                   }});
        }
        // Fields that are not scalar have no number to move and are passed over, as are those that
        // the kind lists as uncounted.
        for (const Field& field : kind.fields) {
            if (!field.Scalar() || kind.uncounted.contains(field.offset))
                continue;
            // The moves by one try the nearest wrong value and the large one a value far off: a
            // COO of 601 becomes 602, which may be a neighbour's number, then 600, then 1000601,
            // beyond the 999999 at which the printer starts again.
            for (const int64_t by : {int64_t{1}, int64_t{-1}, int64_t{1'000'000}})
                damages.push_back({MovedBy(field.offset, by), [=, this] {
                                       kind.reseal(path, kind.position, [&](void* record) {
                                           record_fields::Set(record, field, record_fields::Get(record, field) + by);
                                       });
                                   }});
        }
        return damages;
    }
};

// One test for each kind. The expectations on a damage do not stop the loop, so a single run lists
// each field that the chain fails to hold; the assertions do stop it, as they mean that the damage
// itself could not be made.
TEST_P(PrinterChainSweep, WhatThePrinterCountedDamagedInAnyFieldRefusesEveryFile) {
    const Kind& kind = Kinds()[GetParam()];
    // Must come before the copy of the files is taken: it logs the day's reduction, without which
    // the log has no entry at position 4. It also shows that nothing is refused while the records
    // are whole, so that a later refusal can be put down to the damage.
    ExpectEveryFileWritten();
    // Taken before any damage, so that an error which the check reports on the whole shop is not
    // counted later as the finding of a damage.
    const std::vector<std::string> sound = CheckErrors();
    // The reference state for each restoration, held in memory by file name, so the damages
    // themselves may remove any of the files.
    std::map<std::string, std::string> whole;
    for (const std::string& name : platform::ListFiles(shop_.Folder()))
        if (name.ends_with(".DAT"))
            whole[name] = Read(Path(name));
    // Comes before the subscript below it, which would otherwise add an empty entry for a missing
    // file and have it written to disk at the next restoration.
    ASSERT_TRUE(whole.contains(kind.FileName()));
    ASSERT_GE(whole[kind.FileName()].size(), (kind.position + 1) * kind.recordSize) << kind.FileName();
    std::vector<Damage> damages = Damages(kind);
    // The ECF control record belongs to no day and has no such damage. For the others RemoveDay
    // takes every file whose name ends in the date, so the coupons, the log and the summary of
    // that day go together.
    if (kind.day != 0)
        damages.push_back({"the whole day removed", [this, &kind] { RemoveDay(kind.day); }});
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(kind.name) + ": " + damage.name);
        // Leaves before the damage is applied, so there is nothing to put back.
        if (kind.unheld.contains(damage.name))
            continue;
        // An assertion that fails inside the damage returns from its lambda alone; this wrapper
        // carries the failure up and ends the test, instead of judging files that were never
        // damaged.
        ASSERT_NO_FATAL_FAILURE(damage.apply());
        for (const File& file : files_) {
            std::string path;
            EXPECT_FALSE(file.generate(*this, path)) << file.name;
            EXPECT_FALSE(platform::FileExists(path)) << file.name;
            const std::string said = shop_.Server().GetUltimoErro()->GetMensagemErro();
            // A damage is a finding, told by its message, and no failure of the run.
            EXPECT_EQ(shop_.Server().GetUltimoErro()->GetHr(), Falha(LastMessage())) << file.name << " " << said;
            // Separates a refusal for what the records say from an attempt that could not run,
            // which would also leave no file and so pass the expectations above.
            EXPECT_FALSE(EhFalhaDaExecucao(shop_.Server().GetUltimoErro()->GetHr())) << file.name << " " << said;
            // Totalisers that cannot be read name no printer, and a log that lost its last entry no day.
            if (LastMessage() != Msg::MapaResumoIlegivel) {
                EXPECT_THAT(said, testing::HasSubstr(demo::kPrinter.serial)) << file.name;
            }
            if (LastMessage() != Msg::UltimoLogCOOAusente) {
                // Takes any date written like 14/01/2026: it holds that the message names a day,
                // not which one.
                EXPECT_THAT(said, testing::ContainsRegex("[0-9][0-9]/[0-9][0-9]/20[0-9][0-9]")) << file.name;
            }
        }
        // Keeps the errors that were not there before, compared by their whole text. The check
        // runs on the same damage as the generators, before the restoration below.
        std::vector<std::string> told;
        for (const std::string& error : CheckErrors())
            if (std::ranges::find(sound, error) == sound.end())
                told.push_back(error);
        EXPECT_THAT(told, testing::Not(testing::IsEmpty())) << "the check";
        // Files that appeared since the copy go first. Left behind, they could make the next
        // damage be refused for the wrong reason.
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.ends_with(".DAT") && !whole.contains(name))
                platform::RemoveFile(Path(name));
        // Covers both a file that the damage removed and one whose bytes differ; files still equal
        // to the copy are not written again.
        for (const auto& [name, bytes] : whole)
            if (!platform::FileExists(Path(name)) || Read(Path(name)) != bytes)
                platform::ReplaceFile(Path(name), bytes);
    }
    // A last round on the restored files: it would fail if some damage had left a trace that the
    // restoration does not undo, which would also cast doubt on the refusals after it.
    ExpectEveryFileWritten();
}

// The 14th's reduction took the COO after 999999, which is 1, and its summary keeps 999999 as its last COO, the
// document's before it: neither is a break.
class WrappedAtTheReduction : public PrinterChain {
protected:
    // Set in the constructor because SetUp derives the summaries from it. The 13th's reduction
    // gets COO 999990; the 14th's counts to 1000000, which becomes 999999 % 999999 + 1 = 1, while
    // its last COO stays 999999 and its first is 999991.
    WrappedAtTheReduction() { firstReduction_ = 999'990; }
};

// Between the two reductions the COO falls from 999990 to 1, and within the 14th's summary the
// last COO is greater than that of the reduction. A comparison of the bare numbers would refuse
// both.
TEST_F(WrappedAtTheReduction, ALastCOOBeforeAReductionOfCOO1IsNoBreak) {
    ExpectEveryFileWritten();
}

// The range leaves out its end, so the indices run from 0 to the last kind, and a kind added to
// MakeKinds gets its own test with no edit here.
INSTANTIATE_TEST_SUITE_P(EveryKind, PrinterChainSweep, testing::Range(size_t{0}, Kinds().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = Kinds()[info.param].name;
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and rejects duplicates: "COO-log entry of a coupon" becomes
                             // COO_log_entry_of_a_coupon. The cast is needed because isalnum is
                             // undefined for a negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
