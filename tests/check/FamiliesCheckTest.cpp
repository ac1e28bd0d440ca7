// The families of the check over the demo shop's files, and the exact message of each kind of damage.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "check/CFCheckFacade.h"
#include "check/CFCheckRelacionamentosCupom.h"
#include "check/CFCheckValoresConexaoTalvo.h"
#include "check/CFCheckValoresCupom.h"
#include "check/CFCheckValoresDiversos.h"
#include "check/CFCheckValoresPVDAV.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/ChavesInstalacao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/files/records/RegReplicacao.h"
#include "data/records/Blocos.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/FlagCadastro.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "tests/check/CheckFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/Sale.h"
#include "tests/support/data/StoredRecords.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t kDay = 20260115;
constexpr _REG_CF_FILTRO_CHECKPS kAll{.ucMestre = 1,
                                      .ucConexaoTalvo = 1,
                                      .ucCupom = 1,
                                      .ucIntegracao = 1,
                                      .ucMapaResumo = 1,
                                      .ucPVDAV = 1,
                                      .ucReplicado = 1};

enum class Family { Coupons, Totals, Erp, PreSales, Summaries, Integration, Replica };

std::unique_ptr<CCFCheckBase> Make(Family family) {
    switch (family) {
        case Family::Coupons: return std::make_unique<CCFCheckValoresCupom>();
        case Family::Totals: return std::make_unique<CCFCheckRelacionamentosCupom>();
        case Family::Erp: return std::make_unique<CCFCheckValoresConexaoTalvo>();
        case Family::PreSales: return std::make_unique<CCFCheckValoresPVDAV>();
        case Family::Summaries: return std::make_unique<CCFCheckValoresMapaResumo>();
        case Family::Integration: return std::make_unique<CCFCheckValoresIntegracao>();
        case Family::Replica: return std::make_unique<CCFCheckValoresReplicado>();
    }
    return nullptr;
}

// The messages of `after` that `before` lacks, each as often as it is missing.
std::vector<std::string> Added(std::vector<std::string> before, const std::vector<std::string>& after) {
    std::vector<std::string> added;
    for (const std::string& line : after) {
        const auto found = std::ranges::find(before, line);
        if (found == before.end())
            added.push_back(line);
        else
            before.erase(found);
    }
    return added;
}

// The demo shop with one document of every kind, stored on the server and copied to the replica.
class FamiliesCheck : public testing::Test {
public:
    FamiliesCheck() {
        CCFDadosCupom full = FullCoupon(till_, 1);
        EXPECT_EQ(shop_.Server().GravaCupomFiscal(&full), S_OK);
        CCFDadosCupom cash = CashCoupon(till_, 2);
        EXPECT_EQ(shop_.Server().GravaCupomFiscal(&cash), S_OK);
        CCFDadosMapaResumo summary = CountedSummary(till_, 1);
        CountCoupon(summary, full);
        CountCoupon(summary, cash);
        const CCFDadosPVDAV document = FullPreSale(till_, TipoPVDAV::DAV);
        uint64_t key = 0;
        uint32_t refusal = 0;
        EXPECT_EQ(shop_.Server().GravaPVDAV(0, &document, &key, &refusal), S_OK);
        EXPECT_EQ(shop_.Server().GravaMapaResumo(0, &summary, &key), S_OK);
        for (const uint32_t coo : {1U, 2U, 100U})
            Log(coo);
        shop_.CopyToReplica();
    }

    // The printer's log of the operation that a document's COO names.
    void Log(uint32_t coo, uint16_t operation = TipoOperacao::LeituraX) {
        auto entry = ::Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                         .ulNumeroCOO = coo,
                                                         .ulDataMovimentacao = kDay,
                                                         .ulDataRegistro = kDay,
                                                         .ulHoraRegistro = 90000,
                                                         .usTipoOperacao = operation});
        entry.SetNumeroSerial(demo::kPrinter.serial);
        EXPECT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    }

    std::vector<std::string> Run(Family family, bool replica = false) { return AsLines(Messages(family, replica)); }
    CCFArray<CCFDadosTipoMensagem> Messages(Family family, bool replica = false) {
        std::unique_ptr<CCFCheckBase> check = Make(family);
        check->SetNivelTexto(family == Family::Coupons || family == Family::PreSales || family == Family::Summaries
                                 ? TipoMensagem::Erro
                                 : TipoMensagem::Aviso);
        check->SetDataPeriodo(CCFDataEx(20260101, 0));
        _REG_CF_FILTRO_CHECKPS filter = kAll;
        filter.ucBaseLocal = replica ? 1 : 0;
        return RunCheckMessages(*check, filter, shop_, nullptr);
    }
    std::string Path(std::string_view file) const { return shop_.Folder() + std::string(file); }

    // Rewrites a stored record as a writer that disagrees with the rules would; a sealed record is sealed again.
    template <class Reg>
    void Patch(std::string_view file, uint32_t position, const std::function<void(Reg&)>& change) {
        CCFArqRegistros<Reg> open;
        ASSERT_EQ(open.Abrir(Path(file), ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
        Reg record{};
        ASSERT_EQ(open.Le(position, record), S_OK);
        change(record);
        ASSERT_EQ(position == 0 ? open.GravaRegistroZero(record) : open.Grava(position, record), S_OK);
        ASSERT_EQ(open.Fechar(), S_OK);
    }

    FakeClock clock_{{2026, 1, 15, 9, 0, 0}};
    DemoShop shop_;
    Till till_{.branch = shop_.Branch(),
               .printer = shop_.Printer(),
               .day = kDay,
               .products = {shop_.Item(demo::kCheese)},
               .cashForm = shop_.PaymentForm(demo::kCash),
               .chequeForm = shop_.PaymentForm(demo::kCheque),
               .cardForm = shop_.PaymentForm(demo::kCreditCard)};
};

TEST_F(FamiliesCheck, TheDemoShopHasNoErrorOnTheServerNorInTheReplica) {
    for (const bool replica : {false, true})
        for (const Family family : {Family::Coupons, Family::Totals, Family::Erp, Family::PreSales, Family::Summaries,
                                    Family::Integration, Family::Replica}) {
            const auto lines = Run(family, replica);
            const auto errors = OfLevel(lines, '0');
            // The document fixture's coupons leave out fields that a sale fills in (TEF control codes, cheque digits),
            // so only their warnings are compared.
            if (family != Family::Coupons) {
                EXPECT_THAT(errors, IsEmpty()) << "family " << static_cast<int>(family) << " replica " << replica;
            }
            // Only the day files that the group's opening made for the kinds of record that the day has none of.
            for (const std::string& warning : OfLevel(lines, '1'))
                EXPECT_EQ(warning, "1 Arquivo está vazio.");
        }
}

TEST_F(FamiliesCheck, TheCouponsOfAMonthAreAnnouncedDayByDay) {
    const auto lines = Run(Family::Coupons);
    EXPECT_EQ(lines.front(), "2 Início arquivos cupom fiscal mês 01/2026.");
    EXPECT_EQ(lines[1], "2 Movimentos do dia 20260115.");
    // Another month has no file and says nothing.
    CCFCheckValoresCupom other;
    other.SetDataPeriodo(CCFDataEx(20250101, 0));
    EXPECT_THAT(RunCheck(other, kAll, shop_), IsEmpty());
}

// The messages of one kind of day file in a month's run, from its start to its end.
std::vector<std::string> KindOf(const std::vector<std::string>& lines, const std::string& kind) {
    const auto start = std::ranges::find(lines, "2 Início arquivos " + kind + " mês 01/2026.");
    const auto end = std::find(start, lines.end(), "2 Fim arquivos " + kind + " mês 01/2026.");
    return end == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(start, end + 1);
}

TEST_F(FamiliesCheck, AnUnopenableDayFileEndsTheScanOfItsKindAlone) {
    const auto before = Run(Family::Coupons);
    // A name of the month that holds no day is passed over; a day file that cannot be opened ends its kind's month,
    // naming the file and why. A FIFO in a day file's place is one, and the check does not wait for its writer.
    platform::ReplaceFile(Path("CFCXCF202601.DAT"), "not a day");
    std::filesystem::create_symlink(Path("gone"), Path("CFCXIT20260114.DAT"));
    ASSERT_EQ(mkfifo(Path("CFCXPG20260114.DAT").c_str(), 0600), 0);
    const auto lines = Run(Family::Coupons);
    EXPECT_EQ(KindOf(lines, "cupom fiscal"), KindOf(before, "cupom fiscal"));
    EXPECT_THAT(KindOf(lines, "cupom item"), ElementsAre("2 Início arquivos cupom item mês 01/2026.",
                                                         "0 Falha ao abrir arquivo " + Path("CFCXIT20260114.DAT") +
                                                             ": Um arquivo de dados não foi encontrado.",
                                                         "2 Fim arquivos cupom item mês 01/2026."));
    EXPECT_THAT(KindOf(lines, "cupom pagamento"),
                ElementsAre("2 Início arquivos cupom pagamento mês 01/2026.",
                            "0 Falha ao abrir arquivo " + Path("CFCXPG20260114.DAT") +
                                ": No lugar de um arquivo de dados há uma pasta, um dispositivo ou um canal, que o "
                                "sistema não abre.",
                            "2 Fim arquivos cupom pagamento mês 01/2026."));
    EXPECT_EQ(KindOf(lines, "cupom item lote"), KindOf(before, "cupom item lote"));
    EXPECT_THAT(KindOf(lines, "cupom item lote"), testing::Contains("2 Movimentos do dia 20260115."));
}

// A folder in the place of a day or month file is a period whose data are missing: each walk over the files reports it
// as a file that will not open, naming it and why, as it does a FIFO, and does not pass over it in silence.
TEST_F(FamiliesCheck, AFolderInAPeriodFilesPlaceIsReported) {
    const struct {
        std::string_view file;
        Family family;
    } kCases[] = {
        {"CFCXCH20260114.DAT", Family::Coupons},  {"CFCXCF20260114.DAT", Family::Totals},
        {"CFPV202601.DAT", Family::PreSales},     {"CFMRCAB20260114.DAT", Family::Summaries},
        {"CFITG202512.DAT", Family::Integration},
    };
    const std::string notAFile = LeTextoMensagem(Msg::NaoEhArquivo);
    for (const auto& c : kCases) {
        const std::string path = Path(c.file);
        const std::optional<std::string> kept =
            platform::FileExists(path) ? std::optional(platform::ReadFile(path)) : std::nullopt;
        platform::RemoveFile(path);
        platform::CreateFolder(path);
        EXPECT_THAT(Run(c.family), testing::Contains("0 Falha ao abrir arquivo " + path + ": " + notAFile)) << c.file;
        platform::RemoveFolder(path);
        if (kept)
            platform::ReplaceFile(path, *kept);
    }
}

// A table opens a group of files at once; a member that will not open is named with the cause, wherever it is met.
TEST_F(FamiliesCheck, AGroupThatWillNotOpenNamesItsFileAndWhy) {
    const struct {
        std::string_view file;
        Family family;
    } kCases[] = {
        {"CFCOO20260115.DAT", Family::Summaries}, {"CFMRTOT20260115.DAT", Family::Summaries},
        {"CFSLDES0002.DAT", Family::Erp},         {"CFPV202601.DAT", Family::PreSales},
        {"CFITG202601.DAT", Family::Integration}, {"CFCXIT20260115.DAT", Family::Totals},
    };
    const std::string notAFile = LeTextoMensagem(Msg::NaoEhArquivo);
    for (const auto& c : kCases) {
        const std::string path = Path(c.file);
        const std::string kept = platform::ReadFile(path);
        platform::RemoveFile(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        std::vector<std::string> refusals;
        for (const std::string& line : OfLevel(Run(c.family), '0')) {
            if (line.starts_with("0 Falha ao abrir"))
                refusals.push_back(line);
        }
        EXPECT_THAT(refusals, Not(IsEmpty())) << c.file;
        EXPECT_THAT(refusals, Each("0 Falha ao abrir arquivo " + path + ": " + notAFile)) << c.file;
        platform::RemoveFile(path);
        platform::ReplaceFile(path, kept);
    }
}

// A table or period file that will not open is said once in the walk of each file whose records need it, not once for
// every record, child and reference that would have been read from it, which would use up the faults of the file.
TEST_F(FamiliesCheck, ATableThatWillNotOpenIsSaidOnceByEachFileThatNeedsIt) {
    const struct {
        std::string_view file;
        Family family;
    } kCases[] = {
        {"CFPI202601.DAT", Family::PreSales}, {"CFCXIT20260115.DAT", Family::Coupons}, {"CFPSICMS.DAT", Family::Erp}};
    for (const auto& c : kCases) {
        const std::string path = Path(c.file);
        const std::string kept = platform::ReadFile(path);
        platform::RemoveFile(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        std::map<std::pair<std::string, std::string>, int> refusals;  // by the file walked and the text
        std::string walked;
        for (const std::string& line : Run(c.family)) {
            if (line.starts_with("2 Início arquivo"))
                walked = line;
            else if (line.starts_with("0 Falha ao abrir arquivo " + path) ||
                     line == "0 Falha na inicialização dos arquivos.")
                ++refusals[{walked, line}];
        }
        EXPECT_GE(refusals.size(), 2u) << c.file;
        for (const auto& [where, count] : refusals)
            EXPECT_EQ(count, 1) << c.file << " in " << where.first << ": " << where.second;
        platform::RemoveFile(path);
        platform::ReplaceFile(path, kept);
    }
}

// One case for each kind of rule: the damage, then the messages that it adds to the family's run.
struct Damage {
    std::string_view name;
    Family family;
    std::function<void(FamiliesCheck&)> apply;
    std::function<std::vector<std::string>(FamiliesCheck&)> messages;
};

const std::string kCoupons = "CFCXCF20260115.DAT";
const std::string kItems = "CFCXIT20260115.DAT";

// A day file grown with zeros, as a damaged disk leaves it: its faults stop at the most that a file reports, the walk
// says how many records it left, and the next kind of file is checked as before.
TEST_F(FamiliesCheck, AGrownDayFileReportsItsMostFaultsAndTheWalkGoesOn) {
    const auto before = Run(Family::Coupons);
    constexpr int64_t kRecords = 5000;
    std::filesystem::resize_file(Path(kCoupons), kRecords * sizeof(REG_CF_CUPOM));
    const auto lines = Run(Family::Coupons);

    const auto coupons = KindOf(lines, "cupom fiscal");
    const auto faults = std::ranges::count_if(coupons, [](const std::string& line) { return line[0] < '2'; });
    EXPECT_EQ(faults, CCFCheckBase::kMaximoFalhasArquivo + 1);
    ASSERT_GE(coupons.size(), 2u);
    const std::string& last = coupons[coupons.size() - 2];
    EXPECT_THAT(last,
                testing::MatchesRegex("0 Arquivo atingiu o limite de 1000 falhas: seus [0-9]+ registros seguintes "
                                      "não foram verificados[.]"));
    // The last record walked and those left make up the file.
    const int64_t left = std::stoll(last.substr(last.find("seus ") + 5));
    const std::string& walked = coupons[coupons.size() - 3];
    const int64_t position = std::stoll(walked.substr(walked.find("posição ") + std::string_view("posição ").size()));
    EXPECT_GT(left, 0);
    EXPECT_EQ(position + left, kRecords - 1);
    EXPECT_EQ(KindOf(lines, "cupom item"), KindOf(before, "cupom item"));
}

// The balance files of the stock controls are one walk: a grown one says once how many of its records were left, and
// the files after it are not opened.
TEST_F(FamiliesCheck, AGrownBalanceFileEndsTheWalkOfTheBalancesSayingSoOnce) {
    StoredTables tables = shop_.Tables();
    while (tables.Count(Catalogo::CtrlEstoque) < 4)
        tables.Put(Catalogo::CtrlEstoque, tables.Count(Catalogo::CtrlEstoque) + 1,
                   REG_CF_CTRL_ESTOQUE{.ulPonteiroFilial = shop_.Branch()});
    std::filesystem::resize_file(Path("CFSLDES0001.DAT"), 1500 * sizeof(REG_CF_SALDO_ESTOQUE));
    const auto lines = Run(Family::Erp);
    const auto start = std::ranges::find(lines, "2 Início arquivo saldo estoque.");
    const auto end = std::find(start, lines.end(), "2 Fim arquivo saldo estoque.");
    ASSERT_NE(end, lines.end());
    const auto limits =
        std::count_if(start, end, [](const std::string& line) { return line.find("limite") != line.npos; });
    EXPECT_EQ(limits, 1);
    EXPECT_THAT(*(end - 1), testing::StartsWith("0 Arquivo atingiu o limite de 1000 falhas: seus "));
    EXPECT_FALSE(platform::FileExists(Path("CFSLDES0004.DAT")));
}

// The replica's two control files are checked as single records: each of their faults names its file, as those of the
// tables do.
TEST_F(FamiliesCheck, EachFaultOfAReplicaControlFileNamesTheFile) {
    REG_CF_CONTROLE_TRANSFERENCIA transfer{.ulDataInicioOperacao = kDay, .ulHoraInicioOperacao = 90000};
    const std::string transferFile = GetPathTransferencia() + "/CFCTRTRF.BLQ";
    platform::ReplaceFile(transferFile, std::string(reinterpret_cast<const char*>(&transfer), sizeof transfer));
    const REG_CF_CONTROLE_REPLICADO control{.ulPonteiroUsuario = 1, .ulPonteiroFilial = 1};
    const std::string replicaFile = GetPathReplicado() + "/CFCTRREP.DAT";
    platform::ReplaceFile(replicaFile, std::string(reinterpret_cast<const char*>(&control), sizeof control));

    std::map<std::string, int> faults;
    for (const CCFDadosTipoMensagem& message : Messages(Family::Replica)) {
        if (message.GetTipoMensagem() == TipoMensagem::Erro || message.GetTipoMensagem() == TipoMensagem::Aviso)
            ++faults[message.GetArquivo()];
        else
            EXPECT_EQ(message.GetArquivo(), "") << message.GetMensagem();
    }
    // The transfer file lacks its serial number and status; the replica's, its company and serial number.
    EXPECT_THAT(faults, testing::UnorderedElementsAre(testing::Pair(transferFile, 2), testing::Pair(replicaFile, 2)));
}

// Faults that are all warnings, such as products that name a category which is not there, use up a file's count as
// errors do; the records that are then left unread are a warning too, and an error only when an error was counted.
TEST_F(FamiliesCheck, TheLimitOfAFileIsAsGraveAsTheFaultsThatReachedIt) {
    StoredTables tables = shop_.Tables();
    const uint32_t missing = tables.Count(Catalogo::Categoria) + 1;
    tables.AddRun(Catalogo::ProdutoServicoInfoExtra,
                  std::vector(1200, REG_CF_PRODUTO_SERVICO_INFO_EXTRA{.ulPonteiroCategoria1 = missing}));
    const auto extras = [&] {
        const auto lines = Run(Family::Erp);
        const auto start = std::ranges::find(lines, "2 Início arquivo produto serviço info extra.");
        const auto end = std::find(start, lines.end(), "2 Fim arquivo produto serviço info extra.");
        EXPECT_NE(end, lines.end());
        return std::vector<std::string>(start, end);
    };
    auto lines = extras();
    EXPECT_THAT(OfLevel(lines, '0'), IsEmpty());
    EXPECT_THAT(lines.back(), testing::StartsWith("1 Arquivo atingiu o limite de 1000 falhas: seus "));

    Patch<REG_CF_PRODUTO_SERVICO_INFO_EXTRA>("CFPSINEX.DAT", tables.Count(Catalogo::ProdutoServicoInfoExtra) - 1100,
                                             [](auto& extra) { extra.cReservado[0] = 1; });
    lines = extras();
    EXPECT_EQ(OfLevel(lines, '0').size(), 2u);
    EXPECT_THAT(lines.back(), testing::StartsWith("0 Arquivo atingiu o limite de 1000 falhas: seus "));
}

// The printer logged coupons 1 and 2 as finished, and its Z reduction counts COOs 1 to 100: the record of 2 cut off
// the day file, or that of 1 removed from its middle, is an error that names printer, day and COO. A COO logged
// after the reduction's last one, which no coupon has passed, is a sale cut short: a warning that says so.
TEST_F(FamiliesCheck, ACouponThatThePrinterLoggedAndTheDayFileLacksIsAnError) {
    Log(1, TipoOperacao::FinalizacaoCupom);
    Log(2, TipoOperacao::FinalizacaoCupom);
    const auto before = Run(Family::Coupons);
    const std::string day = Path(kCoupons);
    const std::string bytes = platform::ReadFile(day);
    ASSERT_EQ(bytes.size(), 3 * sizeof(REG_CF_CUPOM));
    const auto missing = [&](std::string_view coo) {
        return "0 " + PreencheMensagem(LeTextoMensagem(Msg::COOsNaoGravados), demo::kPrinter.serial, "15/01/2026",
                                       kCoupons, coo);
    };
    platform::ReplaceFile(day, bytes.substr(0, 2 * sizeof(REG_CF_CUPOM)));
    EXPECT_THAT(Added(before, Run(Family::Coupons)), testing::Contains(missing("2")));
    platform::ReplaceFile(day, bytes.substr(0, sizeof(REG_CF_CUPOM)) + bytes.substr(2 * sizeof(REG_CF_CUPOM)));
    EXPECT_THAT(Added(before, Run(Family::Coupons)), testing::Contains(missing("1")));

    platform::ReplaceFile(day, bytes);
    Log(150, TipoOperacao::FinalizacaoCupom);
    EXPECT_THAT(Added(before, Run(Family::Coupons)),
                ElementsAre("1 " + PreencheMensagem(LeTextoMensagem(Msg::VendaInterrompida), demo::kPrinter.serial,
                                                    "15/01/2026", "150")));
}

// Coupon 2 was opened and cancelled on the printer, which logs both under its COO, and the cancellation of a finished
// coupon is logged under the COO of its own document, 3, which names no coupon: the record of 2 cut off the day file is
// an error as that of a finished coupon is, and 3 is none.
TEST_F(FamiliesCheck, ACouponCancelledWhileOpenThatTheDayFileLacksIsAnError) {
    Log(2, TipoOperacao::AberturaCupom);
    Log(2, TipoOperacao::CupomCancelado);
    Log(3, TipoOperacao::CupomCancelado);
    const auto before = Run(Family::Coupons);
    const std::string day = Path(kCoupons);
    platform::ReplaceFile(day, platform::ReadFile(day).substr(0, 2 * sizeof(REG_CF_CUPOM)));
    EXPECT_THAT(Added(before, Run(Family::Coupons)),
                ElementsAre("0 " + PreencheMensagem(LeTextoMensagem(Msg::COOsNaoGravados), demo::kPrinter.serial,
                                                    "15/01/2026", kCoupons, "2")));
}

// Both coupons that the printer logged are gone, and their day file holds none at all: the day is examined all the
// same, from the printer's log.
TEST_F(FamiliesCheck, ADayWhoseCouponsAreAllGoneIsAnError) {
    Log(1, TipoOperacao::FinalizacaoCupom);
    Log(2, TipoOperacao::FinalizacaoCupom);
    const auto before = Run(Family::Coupons);
    const std::string day = Path(kCoupons);
    platform::ReplaceFile(day, platform::ReadFile(day).substr(0, sizeof(REG_CF_CUPOM)));
    EXPECT_THAT(Added(before, Run(Family::Coupons)),
                testing::Contains("0 " + PreencheMensagem(LeTextoMensagem(Msg::COOsNaoGravados), demo::kPrinter.serial,
                                                          "15/01/2026", kCoupons, "1, 2")));
}

// Every file of the day's coupons is gone, and no other coupon is stored in its month: the run of every month holds it
// all the same against what the printer counted, its log's COOs and then, without them, the summary's figures.
TEST_F(FamiliesCheck, AMonthWhoseCouponFilesAreAllGoneIsHeldAgainstThePrinter) {
    for (const std::string& name : platform::ListFiles(shop_.Folder(), "CFCX*20260115.DAT"))
        platform::RemoveFile(Path(name));
    const auto said = [](NumeroMensagem message, const auto&... values) {
        return "0 " + PreencheMensagem(LeTextoMensagem(message), demo::kPrinter.serial, "15/01/2026", values...);
    };
    const auto run = [&] {
        CCFArray<CCFDadosTipoMensagem> messages;
        EXPECT_EQ(shop_.Server().ExecutaCheck({.ucCupom = 1}, &messages), S_OK);
        return AsLines(messages);
    };
    EXPECT_THAT(run(), testing::Contains(said(Msg::MapaResumoDifereDosCupons, "CFMRCAB20260115.DAT", kCoupons,
                                              "a venda líquida", "20,00", "0,00")));
    Log(1, TipoOperacao::FinalizacaoCupom);
    Log(2, TipoOperacao::FinalizacaoCupom);
    EXPECT_THAT(run(), testing::Contains(said(Msg::COOsNaoGravados, kCoupons, "1, 2")));
}

// The daily summary counts the day's two coupons, 10.00 each at 17%. Its totalisers bear no seal and a coupon's seal
// can be made again by anyone: a million added to the rate, one bit of it flipped, or coupon 2 made a cancelled one
// and sealed again, are errors that name the printer, the day and the figures.
TEST_F(FamiliesCheck, AFigureOfTheSummaryThatTheCouponsDoNotGiveIsAnError) {
    const auto before = Run(Family::Coupons);
    const std::string totalisers = Path("CFMRTOT20260115.DAT");
    const std::string whole = platform::ReadFile(totalisers);
    const auto said = [](NumeroMensagem message, const auto&... values) {
        return "0 " + PreencheMensagem(LeTextoMensagem(message), demo::kPrinter.serial, "15/01/2026", values...);
    };
    const auto rate = [&](const std::function<void(REG_CF_MAPA_RESUMO_TOTALIZADOR&)>& change) {
        Patch<REG_CF_MAPA_RESUMO_TOTALIZADOR>("CFMRTOT20260115.DAT", 1, [&](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) {
            ASSERT_EQ(total.vValor, 20_cy);
            change(total);
        });
    };
    rate([](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 1'000'000_cy; });
    EXPECT_THAT(
        Added(before, Run(Family::Coupons)),
        testing::Contains(said(Msg::MapaResumoNaoFecha, "CFMRCAB20260115.DAT", "20,00", "20,00", "1.000.020,00")));
    platform::ReplaceFile(totalisers, whole);
    rate([](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor ^= int64_t{1} << 20; });
    EXPECT_THAT(Added(before, Run(Family::Coupons)),
                testing::Contains(said(Msg::MapaResumoNaoFecha, "CFMRCAB20260115.DAT", "20,00", "20,00", "124,8576")));
    platform::ReplaceFile(totalisers, whole);

    Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& coupon) { coupon.cSituacao = SituacaoCupom::Cancelado; });
    EXPECT_THAT(Added(before, Run(Family::Coupons)),
                testing::IsSupersetOf({said(Msg::MapaResumoDifereDosCupons, "CFMRCAB20260115.DAT", kCoupons,
                                            "a venda líquida", "20,00", "10,00"),
                                       said(Msg::MapaResumoDifereDosCupons, "CFMRCAB20260115.DAT", kCoupons,
                                            "o totalizador de ICMS a 17,00%", "20,00", "10,00"),
                                       said(Msg::MapaResumoDifereDosCupons, "CFMRCAB20260115.DAT", kCoupons,
                                            "o total de cancelamentos", "0,00", "10,00")}));
}

// The record of coupon 2's item is cut off the day's item file: that is the damage told, and the day's figures, which
// the coupon's items can no longer give, are held against nothing.
TEST_F(FamiliesCheck, ACouponWhoseItemsCannotBeReadLeavesTheDaysFiguresUnheld) {
    const std::string items = Path("CFCXIT20260115.DAT");
    const std::string bytes = platform::ReadFile(items);
    ASSERT_EQ(bytes.size(), 3 * sizeof(REG_CF_CUPOM_ITEM));
    platform::ReplaceFile(items, bytes.substr(0, 2 * sizeof(REG_CF_CUPOM_ITEM)));
    const std::vector<std::string> lines = Run(Family::Coupons);
    EXPECT_THAT(lines, testing::Contains("0 Falha ao ler registro na posição 2."));
    const std::string differs = PreencheMensagem(LeTextoMensagem(Msg::MapaResumoDifereDosCupons), demo::kPrinter.serial,
                                                 "15/01/2026", "CFMRCAB20260115.DAT", kCoupons, "", "", "");
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("0 " + differs.substr(0, differs.find(':')))) << line;
}

// A terminal whose clock went back 40 days stored COO 3 on 6 December 2025 after COOs 1 and 2 on 15 January 2026: the
// run of every month names both, though each month alone looks sound.
TEST_F(FamiliesCheck, APrintersCOOsDatedBackwardsAcrossMonthsAreAnError) {
    Till earlier = till_;
    earlier.day = 20251206;
    CCFDadosCupom coupon = CashCoupon(earlier, 3);
    ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coupon), S_OK);
    CCFArray<CCFDadosTipoMensagem> messages;
    ASSERT_EQ(shop_.Server().ExecutaCheck({.ucCupom = 1}, &messages), S_OK);
    const std::string said = PreencheMensagem(LeTextoMensagem(Msg::COOAnteriorNoTempo), demo::kPrinter.serial, "1",
                                              "15/01/2026", "3", "06/12/2025");
    EXPECT_THAT(AsLines(messages), testing::Contains("0 " + said));
}

// A copy of a coupon's record appended to its day file, as a restore or a copy gone wrong leaves it, holds the
// printer's COO twice. A removed coupon's number is free again, and a manual invoice's twin numbers a series of its
// own.
TEST_F(FamiliesCheck, APrintersCOOTwiceInADayIsAnErrorNamingItAndTheFile) {
    const auto before = Run(Family::Coupons);
    const std::string day = Path(kCoupons);
    const std::string bytes = platform::ReadFile(day);
    ASSERT_EQ(bytes.size(), 3 * sizeof(REG_CF_CUPOM));
    const std::string first = bytes.substr(sizeof(REG_CF_CUPOM), sizeof(REG_CF_CUPOM));
    platform::ReplaceFile(day, bytes + first);
    const std::string repeated = Formata(
        "0 Registro na posição 3 repete o COO 1 do ECF %u, já gravado na posição 1 do "
        "arquivo %s.",
        till_.printer, day);
    EXPECT_THAT(Added(before, Run(Family::Coupons)), ElementsAre(repeated));

    for (const auto& change : std::initializer_list<std::function<void(REG_CF_CUPOM&)>>{
             [](REG_CF_CUPOM& coupon) { coupon.ucExcluido = 1; },
             [](REG_CF_CUPOM& coupon) { coupon.cTipoOrigem = OrigemVenda::TelaCupom; },
             [](REG_CF_CUPOM& coupon) { coupon.ulNumeroCOO = 3; }}) {
        platform::ReplaceFile(day, bytes + first);
        Patch<REG_CF_CUPOM>(kCoupons, 3, change);
        EXPECT_THAT(OfLevel(Run(Family::Coupons), '0'), Each(Not(HasSubstr("repete o COO"))));
    }
}

// A terminal downloads the compressed copy of a table in its place, so the server's check expands each copy and
// compares it with its table. A copy may be behind its table for a moment after a change: a copy that differs is an
// error once it and its table have both stood still for the settling time, and a warning before.
TEST_F(FamiliesCheck, EachCompressedCopyOfTheServerMustExpandToItsTable) {
    const auto copies = [&](bool replica = false) {
        const auto lines = Run(Family::Erp, replica);
        const auto start = std::ranges::find(lines, "2 Início arquivo cópias compactadas.");
        const auto end = std::find(start, lines.end(), "2 Fim arquivo cópias compactadas.");
        return start == lines.end() || end == lines.end() ? std::vector<std::string>{"none"}
                                                          : std::vector<std::string>(start + 1, end);
    };
    const std::string customers = Path("CFCLIENT.DAT"), copy = Path("CFCLIENT.ZQZ");
    ASSERT_TRUE(platform::FileExists(copy));
    EXPECT_THAT(copies(), IsEmpty());
    EXPECT_THAT(copies(true), ElementsAre("none"));

    platform::ReplaceFile(copy, "junk");
    EXPECT_THAT(copies(), ElementsAre("0 Cópia compactada " + copy + " não pôde ser expandida: " + copy +
                                      ": is not a whole compressed copy (zlib: data error)"));
    EXPECT_THAT(copies(true), ElementsAre("none"));

    // A folder in its place, which no terminal can fetch, is named the same way.
    platform::RemoveFile(copy);
    platform::CreateFolders(copy);
    EXPECT_THAT(copies(), ElementsAre("0 Cópia compactada " + copy + " não pôde ser expandida: " + copy +
                                      ": is not a regular file"));
    platform::RemoveFolder(copy);

    platform::CopyFile(Path("CFVENDED.ZQZ"), copy, platform::IfExists::Replace);
    const platform::Time settled = platform::Now() - CCFCheckValoresConexaoTalvo::kAssentamentoCopia;
    for (const std::string& file : {customers, copy})
        platform::SetModificationTime(file, settled - std::chrono::seconds(1));
    EXPECT_THAT(copies(), ElementsAre("0 Cópia compactada " + copy + " não corresponde ao arquivo " + customers + "."));
    const std::string recent = "1 Cópia compactada " + copy + " difere do arquivo " + customers +
                               ", alterado há menos de um minuto: pode estar sendo refeita.";
    for (const std::string& file : {customers, copy}) {
        platform::SetModificationTime(file, settled + std::chrono::seconds(1));
        EXPECT_THAT(copies(), ElementsAre(recent)) << file;
        platform::SetModificationTime(file, settled - std::chrono::seconds(1));
    }
    // A copy stamped ahead of the clock, as one brought from a machine whose clock was wrong, is not being rebuilt.
    platform::SetModificationTime(copy, platform::Now() + std::chrono::hours(1));
    EXPECT_THAT(copies(), ElementsAre("0 Cópia compactada " + copy + " não corresponde ao arquivo " + customers + "."));
    platform::SetModificationTime(copy, platform::Now() + std::chrono::seconds(30));
    EXPECT_THAT(copies(), ElementsAre(recent));
    platform::SetModificationTime(copy, settled - std::chrono::seconds(1));

    ASSERT_TRUE(CCFControleArqReplicacao::CompactarArquivo(customers));
    EXPECT_THAT(copies(), IsEmpty());
}

// Changes one byte of a stored file as a fault of the disk would, leaving the seal as it was.
void Flip(FamiliesCheck& f, std::string_view file, size_t offset) {
    std::string bytes = platform::ReadFile(f.Path(file));
    bytes[offset] ^= 1;
    platform::ReplaceFile(f.Path(file), bytes);
}

std::vector<std::string> One(std::string message) {
    return {std::move(message)};
}

std::vector<std::string> None(FamiliesCheck&) {
    return {};
}

const Damage kDamages[] = {
    {"Field", Family::Coupons,
     [](FamiliesCheck& f) { f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) { c.cSituacao = 3; }); },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 1 possui campo \"Situação\" fora dos valores permitidos (3)."};
     }},
    {"CouponInvoicedAfterCancellation", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 1,
                               [](REG_CF_CUPOM& c) { c.cSituacao = SituacaoCupom::NotaFiscalCupomCancelado; });
     },
     None},
    // The totals of a coupon cancelled before its end are not looked at; those of an issued one must be positive.
    {"ACancelledCouponHasNoTotalsToCheck", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) {
             c.cSituacao = SituacaoCupom::Cancelado;
             c.vVlrTotalItens = c.vVlrTotalAPagar = 0;
         });
         f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) { c.vVlrTotalItens = c.vVlrTotalAPagar = 0; });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 2 possui campo \"Valor Total Itens\" fora dos valores permitidos (0). Valor deve "
             "estar entre 1 e 9223372036854775807.",
             "0 Registro na posição 2 possui campo \"Valor Total A Pagar\" fora dos valores permitidos (0). Valor deve "
             "estar entre 1 e 9223372036854775807."};
     }},
    // A cheque never withdrawn has no user, date or time of withdrawal; one with any of them needs them all.
    {"AChequeWithOnlyAWithdrawalTimeLacksItsUserAndDate", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM_CHEQUE>("CFCXCH20260115.DAT", 1, [](REG_CF_CUPOM_CHEQUE& c) {
             c.ulPonteiroUsuario = c.ulDataRetirada = 0;
             c.ulHoraRetirada = 101010;
         });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Usuário\" zerado.",
                                         "0 Registro na posição 1 possui campo \"Data Retirada\" zerada."};
     }},
    {"JunkTextKey", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) { c.ulChaveMensagem = INT64_MIN + 5; });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Falha ao ler registro na posição 9223372036854775813."};
     }},
    {"Seal", Family::Coupons,
     [](FamiliesCheck& f) {
         std::string bytes = platform::ReadFile(f.Path(kCoupons));
         bytes[2 * sizeof(REG_CF_CUPOM) + offsetof(REG_CF_CUPOM, vVlrTotalRecebido)] ^= 1;
         platform::ReplaceFile(f.Path(kCoupons), bytes);
     },
     [](FamiliesCheck&) { return std::vector<std::string>{"0 Registro na posição 2 está com MD5 inválido."}; }},
    {"Filler", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM_ITEM>(kItems, 1, [](REG_CF_CUPOM_ITEM& i) { i.cReservado[59] = 1; });
     },
     [](FamiliesCheck&) { return std::vector<std::string>{"0 Registro na posição 1 possui informações no filler."}; }},
    {"Size", Family::Coupons,
     [](FamiliesCheck& f) {
         platform::ReplaceFile(f.Path(kCoupons), platform::ReadFile(f.Path(kCoupons)) + std::string(1, '\0'));
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Tamanho do arquivo não é múltiplo do tamanho do registro."};
     }},
    {"Block", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) {
             c.ulPosicaoItens = 7;
             c.ulQuantItens = 0;
         });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 2 possui campo \"Item\" inválido (7)."};
     }},
    {"Reference", Family::Coupons,
     [](FamiliesCheck& f) { f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) { c.ulPonteiroFilial = 0; }); },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Filial\" zerado."};
     }},
    {"Total", Family::Totals,
     [](FamiliesCheck& f) { f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) { c.vVlrTotalItens += 1; }); },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 2 possui campo \"Valor Total Itens\" maior que a(o) soma dos valores totais dos "
             "itens."};
     }},
    {"SurchargesAddUpTheItemsTotalSurcharges", Family::Totals,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM_ITEM>(kItems, 1, [](REG_CF_CUPOM_ITEM& i) { i.vVlrAcrescimoUnitario += 5; });
     },
     None},
    {"ADamagedItemCountStopsAtTheEndOfTheItemFile", Family::Totals,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) { c.ulQuantItens = 4'000'000'000U; });
     },
     [](FamiliesCheck& f) {
         const size_t pastTheEnd = platform::ReadFile(f.Path(kItems)).size() / sizeof(REG_CF_CUPOM_ITEM);
         return std::vector<std::string>{"0 Falha ao ler registro na posição " + std::to_string(pastTheEnd) + "."};
     }},
    {"AnEmissionAfterMidnightFindsTheItemsOfItsOwnDay", Family::Totals,
     [](FamiliesCheck& f) { f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) { c.ulDataEmissao = 20260116; }); },
     None},
    {"PreSaleField", Family::PreSales,
     [](FamiliesCheck& f) { f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) { d.cTipoPVDAV = 3; }); },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 1 possui campo \"Tipo PV/DAV\" fora dos valores permitidos (3)."};
     }},
    // A cancelled DAV keeps the marks of its printing; no document is both sold and cancelled.
    {"ACancelledDAVThatWasPrintedIsSound", Family::PreSales,
     [](FamiliesCheck& f) { f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) { d.cSituacao = 22; }); },
     None},
    {"AClosedDAVThatWasPrintedIsSound", Family::PreSales,
     [](FamiliesCheck& f) { f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) { d.cSituacao = 36; }); },
     None},
    {"PreSaleSoldAndCancelled", Family::PreSales,
     [](FamiliesCheck& f) { f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) { d.cSituacao = 24; }); },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 1 possui campo \"Situação PVDAV\" fora dos valores permitidos (24)."};
     }},
    {"SummaryField", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulCRZ = 0; });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 1 possui campo \"CRZ\" fora dos valores permitidos (0). Valor deve estar entre 1 e "
             "4294967295."};
     }},
    {"ASummaryWithoutItsMovementDateLooksForNoCOO", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulDataMovimentacao = 0; });
     },
     [](FamiliesCheck& f) {
         // Nor is a log of day 0 made to be searched.
         EXPECT_THAT(platform::ListFiles(f.shop_.Folder(), "CFCOO*"), ElementsAre("CFCOO20260115.DAT"));
         return One("0 Registro na posição 1 possui campo \"Data Movimentação\" zerada.");
     }},
    {"ASummaryOfADayWithoutALogFindsNoCOOAndMakesNoLog", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1,
                                     [](REG_CF_MAPA_RESUMO& m) { m.ulDataMovimentacao = 20260120; });
     },
     [](FamiliesCheck& f) {
         // The check looks for the summary's COOs in the log of the day it names, and leaves no log behind.
         EXPECT_THAT(platform::ListFiles(f.shop_.Folder(), "CFCOO*"), ElementsAre("CFCOO20260115.DAT"));
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Log COO\" inválido (100).",
                                         "0 Registro na posição 1 possui campo \"Log COO\" inválido (1).",
                                         "0 Registro na posição 1 possui campo \"Log COO\" inválido (100)."};
     }},
    {"ACouponOfADayWithoutALogMakesNoLog", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) { c.ulDataMovimentacao = 20260120; });
     },
     [](FamiliesCheck& f) {
         EXPECT_THAT(platform::ListFiles(f.shop_.Folder(), "CFCOO*"), ElementsAre("CFCOO20260115.DAT"));
         return One("0 Registro na posição 1 possui campo \"Log COO\" inválido (1).");
     }},
    {"ACouponWithoutItsMovementDateLooksForNoCOO", Family::Coupons,
     [](FamiliesCheck& f) { f.Patch<REG_CF_CUPOM>(kCoupons, 1, [](REG_CF_CUPOM& c) { c.ulDataMovimentacao = 0; }); },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui campo \"Data Movimentação\" zerada."); }},
    {"ACouponsChildrenPastTheEndOfTheirDayFiles", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM>(kCoupons, 2, [](REG_CF_CUPOM& c) {
             c.ulPosicaoDadosCliente = 99;
             c.ulQuantItens += 2;
         });
     },
     [](FamiliesCheck& f) {
         const size_t end = platform::ReadFile(f.Path(kItems)).size() / sizeof(REG_CF_CUPOM_ITEM);
         return std::vector<std::string>{"0 Falha ao ler registro na posição " + std::to_string(end) + ".",
                                         "0 Falha ao ler registro na posição " + std::to_string(end + 1) + ".",
                                         "0 Registro na posição 2 possui campo \"Dados Cliente\" inválido (99)."};
     }},
    {"ASummaryNotYetIntegratedHasNoKey", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1,
                                     [](REG_CF_MAPA_RESUMO& m) { m.ulChaveCompostaIntegracao = 0; });
     },
     None},
    {"AFirstCOOThatTheLogLacks", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulCOOInicial = 50; });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Log COO\" inválido (50)."};
     }},
    {"TheFirstCOOIsTheCashInOfTheDaysOpening", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Log(51, TipoOperacao::AberturaDia);
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulCOOInicial = 50; });
     },
     None},
    // After the round's last COO the printer counts from 1: an opening at COO 1 follows a first COO of 999999.
    {"TheFirstCOOIsTheCashInOfAnOpeningAfterTheCOOCameRound", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Log(1, TipoOperacao::AberturaDia);
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulCOOInicial = 999'999; });
     },
     None},
    {"AnOpeningLaterInTheDayDoesNotCoverAFirstCOOThatTheLogLacks", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Log(53, TipoOperacao::AberturaDia);
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) { m.ulCOOInicial = 50; });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Log COO\" inválido (50)."};
     }},
    {"AKitHasNoTaxSituationOfItsOwn", Family::PreSales,
     [](FamiliesCheck& f) {
         const std::string items = platform::ReadFile(f.Path("CFPI202601.DAT"));
         for (uint32_t i = 1; i < items.size() / sizeof(REG_CF_PVDAV_ITEM); ++i)
             f.Patch<REG_CF_PVDAV_ITEM>("CFPI202601.DAT", i, [](REG_CF_PVDAV_ITEM& item) {
                 if (item.ulQuantItemComposicao != 0)
                     item.cSituacaoTributaria = 0;
             });
     },
     None},
    {"AnItemThatIsNoKitHasATaxSituation", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV_ITEM>("CFPI202601.DAT", 1, [](REG_CF_PVDAV_ITEM& item) {
             item.ulPosicaoComposicao = 0;
             item.ulQuantItemComposicao = 0;
             item.cSituacaoTributaria = 0;
         });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{
             "0 Registro na posição 1 possui campo \"Situação Tributária\" fora dos valores permitidos (0)."};
     }},
    {"ACouponItemTakenOverFromAPreSaleHasNoPriceTable", Family::Coupons,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CUPOM_ITEM>(kItems, 1, [](REG_CF_CUPOM_ITEM& i) { i.ulPonteiroTabelaPreco = 0; });
     },
     None},
    {"ErpSeal", Family::Erp,
     [](FamiliesCheck& f) { Flip(f, "CFFILIAL.DAT", sizeof(REG_CF_FILIAL) + offsetof(REG_CF_FILIAL, szRazaoSocial)); },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 está com MD5 inválido."); }},
    {"ErpReference", Family::Erp,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_VENDEDOR>("CFVENDED.DAT", 1, [](REG_CF_VENDEDOR& v) { v.ulPonteiroFilial = 999; });
     },
     [](FamiliesCheck&) { return One("1 Registro na posição 1 possui campo \"Filial\" inválido (999)."); }},
    {"ErpFiller", Family::Erp,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_CATEGORIA>("CFCATEGO.DAT", 1, [](REG_CF_CATEGORIA& c) { c.cReservado[14] = 9; });
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui informações no filler."); }},
    {"ErpField", Family::Erp,
     [](FamiliesCheck& f) { f.Patch<REG_CF_FILIAL>("CFFILIAL.DAT", 1, [](REG_CF_FILIAL& b) { b.cTipoPessoa = 'X'; }); },
     [](FamiliesCheck&) {
         return One("1 Registro na posição 1 possui campo \"Tipo Pessoa\" fora dos valores permitidos (88).");
     }},
    {"PreSaleBlock", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) {
             d.ulPosicaoItens = 7;
             d.ulQtdItens = 0;
         });
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui campo \"Item\" inválido (7)."); }},
    // The coupon service gives a day without a coupon file back as an empty coupon, which names no coupon either.
    {"APreSaleNamingACouponOfADayWithoutCoupons", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) {
             d.ulDataEmissaoCF = kDay + 1;
             d.ulPonteiroCF = 1;
         });
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui campo \"Cupom Fiscal\" inválido (1)."); }},
    {"ABlockCountIsShownByItsLowSixteenBits", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV_ITEM>("CFPI202601.DAT", 1, [](REG_CF_PVDAV_ITEM& item) {
             item.ulPosicaoComposicao = 0;
             item.ulQuantItemComposicao = 65538;
         });
     },
     [](FamiliesCheck&) {
         return One("0 Registro na posição 1 possui campo Quantidade Item Composição fora dos valores permitidos (2).");
     }},
    // The imported-content mark of a lot is a flag, whatever figure the ERP's own content rate may have.
    {"ALotsImportedContentIsAFlag", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV_ITEM_LOTE>("CFPL202601.DAT", 2,
                                         [](REG_CF_PVDAV_ITEM_LOTE& l) { l.ucConteudoImportado = 40; });
     },
     [](FamiliesCheck&) {
         return One(
             "0 Registro na posição 2 possui campo \"Conteúdo Importado\" fora dos valores permitidos (40). Valor "
             "deve estar entre 0 e 1.");
     }},
    {"PreSaleSeal", Family::PreSales,
     [](FamiliesCheck& f) {
         Flip(f, "CFPV202601.DAT", sizeof(REG_CF_PVDAV) + offsetof(REG_CF_PVDAV, lNumeroSequencial));
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 está com MD5 inválido."); }},
    {"PreSaleReference", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV>("CFPV202601.DAT", 1, [](REG_CF_PVDAV& d) { d.ulPonteiroFilial = 0; });
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui campo \"Filial\" zerado."); }},
    {"PreSaleFiller", Family::PreSales,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PVDAV_PARCELA>("CFPP202601.DAT", 1, [](REG_CF_PVDAV_PARCELA& p) { p.cReservado[7] = 1; });
     },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 possui informações no filler."); }},
    {"SummaryBlock", Family::Summaries,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_MAPA_RESUMO>("CFMRCAB20260115.DAT", 1, [](REG_CF_MAPA_RESUMO& m) {
             m.ulPosicaoTotalizadoresICMS = 0;
             m.usQtdTotalizadoresICMS = 2;
         });
     },
     [](FamiliesCheck&) {
         return One(
             "0 Registro na posição 1 possui campo Quantidade Totalizador ICMS fora dos valores permitidos (2).");
     }},
    {"SummarySeal", Family::Summaries,
     [](FamiliesCheck& f) { Flip(f, "CFMRCAB20260115.DAT", sizeof(REG_CF_MAPA_RESUMO)); },
     [](FamiliesCheck&) { return One("0 Registro na posição 1 está com MD5 inválido."); }},
    // A printer has one summary a day; a copy of one, seal and all, would count its day twice.
    {"SummaryCopied", Family::Summaries,
     [](FamiliesCheck& f) {
         const std::string file = f.Path("CFMRCAB20260115.DAT"), content = platform::ReadFile(file);
         platform::ReplaceFile(file, content + content.substr(sizeof(REG_CF_MAPA_RESUMO), sizeof(REG_CF_MAPA_RESUMO)));
     },
     [](FamiliesCheck& f) {
         const auto summary = Stored<REG_CF_MAPA_RESUMO>(f.Path("CFMRCAB20260115.DAT"), 1);
         return One(
             Formata("0 Registro na posição 2 repete o mapa resumo do ECF %u, já gravado na posição 1 do "
                     "arquivo %s.",
                     summary.ulPonteiroECF, f.Path("CFMRCAB20260115.DAT")));
     }},
    {"IntegrationSize", Family::Integration,
     [](FamiliesCheck& f) {
         platform::ReplaceFile(f.Path("CFITG202601.DAT"), platform::ReadFile(f.Path("CFITG202601.DAT")) + "x");
     },
     [](FamiliesCheck&) { return One("0 Tamanho do arquivo não é múltiplo do tamanho do registro."); }},
    {"ReplicaTransferField", Family::Replica,
     [](FamiliesCheck&) {
         REG_CF_CONTROLE_TRANSFERENCIA control{.ulDataInicioOperacao = kDay, .ulHoraInicioOperacao = 90000};
         GravaCampo(control.szNumeroSerial, "BE101610100000012345");
         platform::ReplaceFile(GetPathTransferencia() + "/CFCTRTRF.BLQ",
                               std::string(reinterpret_cast<const char*>(&control), sizeof control));
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"2 Início arquivo controle transferência.",
                                         "0 Registro na posição 0 possui campo \"Status\" fora dos valores permitidos "
                                         "(0). Valor deve estar entre 1 "
                                         "e 5.",
                                         "2 Fim arquivo controle transferência."};
     }},
    {"ReplicaSize", Family::Replica,
     [](FamiliesCheck&) {
         REG_CF_CONTROLE_REPLICADO control{.ulPonteiroUsuario = 1, .ulPonteiroFilial = 1};
         GravaCampo(control.szEmpresa, "LOJA");
         GravaCampo(control.szNumeroSerial, "BE101610100000012345");
         const std::string record(reinterpret_cast<const char*>(&control), sizeof control);
         platform::ReplaceFile(GetPathReplicado() + "/CFCTRREP.DAT", record + record);
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"2 Início arquivo controle replicado.",
                                         "0 Este arquivo deve ter somente um registro.",
                                         "2 Fim arquivo controle replicado."};
     }},
    {"ProductKeyCompositionBlock", Family::Erp,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_PRODUTO_SERVICO_CHAVE>("CFPSCHAV.DAT", 1, [](REG_CF_PRODUTO_SERVICO_CHAVE& k) {
             k.ulPonteiroComposicao = 5;
             k.ulQtdComposicao = 0;
         });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"0 Registro na posição 1 possui campo \"Composição\" inválido (5)."};
     }},
    // The system reads a balance file that is missing as an empty one; the check names it as one that will not open,
    // and creates nothing.
    {"AStockControlWithoutItsBalanceFileIsAFileThatWillNotOpen", Family::Erp,
     [](FamiliesCheck& f) {
         StoredTables tables = f.shop_.Tables();
         tables.Put(Catalogo::CtrlEstoque, tables.Count(Catalogo::CtrlEstoque) + 1,
                    REG_CF_CTRL_ESTOQUE{.ulPonteiroFilial = f.shop_.Branch()});
     },
     [](FamiliesCheck& f) {
         const std::string missing = f.Path(Formata("CFSLDES%04u.DAT", f.shop_.Tables().Count(Catalogo::CtrlEstoque)));
         EXPECT_FALSE(platform::FileExists(missing));
         return One("0 Falha ao abrir arquivo " + missing + ": " + LeTextoMensagem(Msg::ArquivoNaoEncontrado));
     }},
    {"AGapBetweenUsersIsNoUser", Family::Erp,
     [](FamiliesCheck& f) {
         StoredTables tables = f.shop_.Tables();
         tables.Put(Catalogo::Usuario, tables.Count(Catalogo::Usuario) + 3, REG_CF_USUARIO{});
     },
     None},
    {"APasswordIsCheckedUnmasked", Family::Erp,
     [](FamiliesCheck& f) {
         f.Patch<REG_CF_USUARIO>("CFUSUARI.DAT", 1, [](REG_CF_USUARIO& u) { GravaSenha(&u, ""); });
     },
     [](FamiliesCheck&) {
         return std::vector<std::string>{"1 Registro na posição 1 campo \"Senha\" deve ser informado."};
     }},
    {"IntegrationMonthFile", Family::Integration,
     [](FamiliesCheck& f) {
         CCFArqRegistros<REG_CF_INTEGRACAO_TALVO> open;
         ASSERT_EQ(open.Abrir(f.Path("CFITG202601.DAT"), ModoArquivo::Gravacao, Criacao::SeFaltar), S_OK);
         uint32_t position = 0;
         ASSERT_EQ(open.Grava(position, REG_CF_INTEGRACAO_TALVO{.ulDataIntegracao = kDay, .ulHoraIntegracao = 90000}),
                   S_OK);
         ASSERT_EQ(open.Fechar(), S_OK);
     },
     [](FamiliesCheck& f) {
         const size_t last = platform::ReadFile(f.Path("CFITG202601.DAT")).size() / sizeof(REG_CF_INTEGRACAO_TALVO) - 1;
         return std::vector<std::string>{"0 Registro na posição " + std::to_string(last) +
                                         " possui campo Chave inválida (0)."};
     }},
};

class DamageTable : public FamiliesCheck, public testing::WithParamInterface<Damage> {};

TEST_P(DamageTable, GivesItsExactMessage) {
    const Damage& damage = GetParam();
    const auto before = Run(damage.family);
    damage.apply(*this);
    // The compressed copies follow the table, as they do a service's change, so that only the damage is told.
    CCFControleArqReplicacao copies;
    ASSERT_EQ(copies.Inicializa(TestCompany::Identity()), S_OK);
    ASSERT_TRUE(copies.CompactarArquivos(FlagCadastro::Todos));
    // A damaged coupon also leaves its day's figures apart from the daily summary's, or in a state that nothing
    // counts, or its own totals apart from its items and payments, which the tests of what the printer counted hold;
    // this table holds each record's own messages.
    auto added = Added(before, Run(damage.family));
    const std::string summary = LeTextoMensagem(Msg::MapaResumoDifereDosCupons).substr(0, 20);
    const std::string state = LeTextoMensagem(Msg::CupomEmSituacaoDesconhecida);
    const std::string unknownState = state.substr(state.rfind("%s") + 2, 30);
    const std::string coupon = LeTextoMensagem(Msg::CupomNaoConfere).substr(0, 14);
    std::erase_if(added, [&](const std::string& line) {
        return line.find(summary) != std::string::npos || line.find(unknownState) != std::string::npos ||
               (line.find(coupon) != std::string::npos && line.find("o que o ECF registrou") != std::string::npos);
    });
    EXPECT_THAT(added, ElementsAreArray(damage.messages(*this)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamageTable, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Files cut or overwritten at random: every family ends, and no file that existed is changed.
TEST_F(FamiliesCheck, RandomDamageEndsAndChangesNoFile) {
    // A run keeps within the descriptors that a process may have by default.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    struct Restore {
        rlimit limit;
        ~Restore() { setrlimit(RLIMIT_NOFILE, &limit); }
    } restore{before};
    {
        // Undamaged, nothing fails to open.
        CCFCheckFacade facade;
        facade.SetConexoes(&shop_.Server());
        ASSERT_EQ(facade.Inicializa(TestCompany::Identity()), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        ASSERT_EQ(facade.Executa(kAll, &list), S_OK);
        ASSERT_GT(list.ulQuantidade, 0u);
        for (uint32_t i = 0; i < list.ulQuantidade; ++i) {
            const _REG_CF_TEXTOPS& text = list.pLista[i].regTexto;
            const std::string_view line(text.pListaBytes == nullptr ? ""
                                                                    : reinterpret_cast<const char*>(text.pListaBytes));
            EXPECT_FALSE(line.starts_with("Falha")) << line;
        }
    }

    std::mt19937 random(17);
    const std::vector<std::string> names = platform::ListFiles(shop_.Folder(), "*.DAT");
    ASSERT_FALSE(names.empty());
    for (int round = 0; round < 12; ++round) {
        for (int n = 0; n < 4; ++n) {
            const std::string path = Path(names[random() % names.size()]);
            std::string bytes = platform::ReadFile(path);
            if (bytes.empty())
                continue;
            if (random() % 2 == 0) {
                bytes.resize(random() % bytes.size());
            } else {
                for (int i = 0; i < 16; ++i)
                    bytes[random() % bytes.size()] = static_cast<char>(random());
            }
            platform::ReplaceFile(path, bytes);
        }
        std::map<std::string, std::string> before;
        for (const std::string& name : platform::ListFiles(shop_.Folder(), "*"))
            before[name] = platform::ReadFile(Path(name));
        // Every family and every month on threads of their own, as a run has them; a run may fail, but it ends.
        CCFCheckFacade facade;
        facade.SetConexoes(&shop_.Server());
        ASSERT_EQ(facade.Inicializa(TestCompany::Identity()), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        (void)facade.Executa(kAll, &list);
        EXPECT_LT(list.ulQuantidade, 100000u) << round;
        (void)Run(Family::Totals);  // the relationship check runs apart from the value check
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(platform::ReadFile(Path(name)), bytes) << name;
    }
}

}  // namespace

namespace {

// Sales made by the coupon rules, as a till stores them in its replica, with the printer's log of each coupon.
class SalesCheck : public testing::Test {
protected:
    void Sell(const demo::Entry& form) {
        sale_.Restart().Sell(demo::kRice, 2_cy).Sell(demo::kBasket).Choose(demo::kAtOnce).Pay(form).Close().Store();
        auto entry = ::Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = shop_.Printer(),
                                                         .ulNumeroCOO = sale_.coupon.GetNumeroCOO(),
                                                         .ulDataMovimentacao = sale_.coupon.GetDataMovimentacao(),
                                                         .ulDataRegistro = sale_.coupon.GetDataMovimentacao(),
                                                         .ulHoraRegistro = 100000,
                                                         .usTipoOperacao = TipoOperacao::FinalizacaoCupom});
        entry.SetNumeroSerial(demo::kPrinter.serial);
        EXPECT_EQ(shop_.Replica().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    }

    FakeClock clock_{{2026, 1, 15, 9, 0, 0}};
    DemoShop shop_;
    Sale sale_{shop_};
};

TEST_F(SalesCheck, TheCouponsOfTheRulesHaveNoFault) {
    // The fixture's cheque and card lack what the cheque reader and the TEF manager fill in; the demo shop has both.
    Sell(demo::kCash);
    Sell(demo::kCash);
    for (const Family family : {Family::Coupons, Family::Totals}) {
        const std::unique_ptr<CCFCheckBase> check = Make(family);
        check->SetNivelTexto(TipoMensagem::Erro);
        check->SetDataPeriodo(CCFDataEx(20260101, 0));
        const auto lines = RunCheck(*check, {.ucCupom = 1, .ucBaseLocal = 1}, shop_);
        EXPECT_THAT(OfLevel(lines, '0'), IsEmpty());
        for (const std::string& warning : OfLevel(lines, '1'))
            EXPECT_EQ(warning, "1 Arquivo está vazio.");
    }
}

// A file that could not be opened or read, for a cause that was not its own (no descriptor left, a disk that failed),
// once made the check call a sound shop damaged: "campo inválido" for every record that pointed into it. Each file that
// a run opens or reads is made to fail in turn, at its opening and at its first read: the run fails with that cause and
// names the file, and reports nothing. Only a reader that looks again by design, as at the intent records, may come
// to the sound run's report instead.
TEST_F(SalesCheck, AFileThatCannotBeReadFailsTheRunAndIsNeverAFinding) {
    Sell(demo::kCash);
    Sell(demo::kCash);
    _REG_CF_FILTRO_CHECKPS replica = kAll;
    replica.ucBaseLocal = 1;
    const _REG_CF_FILTRO_CHECKPS kRuns[] = {
        kAll, replica, {.ucCupom = 1, .ucBaseLocal = 1, .ucTipoExecucao = TipoExecucaoCheck::SemValoresCampos}};
    struct Outcome {
        HRESULT hr;
        std::vector<std::string> lines;
        std::string file;
    };
    const auto run = [&](const _REG_CF_FILTRO_CHECKPS& filter) {
        CCFCheckFacade facade;
        facade.SetConexoes(&shop_.Server());
        EXPECT_EQ(facade.Inicializa(TestCompany::Identity()), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        const HRESULT hr = facade.Executa(filter, &list);
        std::vector<std::string> lines;
        for (const _REG_CF_TIPO_MENSAGEMPS& message : std::span(list.pLista, list.ulQuantidade))
            lines.push_back(std::to_string(message.ucTipoMensagem) + " " + message.regTexto.pListaBytes);
        return Outcome{hr, std::move(lines), ArquivoDaFalha(hr)};
    };
    const struct {
        std::string_view what;
        void (FailingWrites::*fail)(int, FailingWrites::Fault);
        int error;
        HRESULT expected;
    } kFaults[] = {
        {"open", &FailingWrites::FailOpen, EMFILE, Falha(Msg::MuitosArquivosAbertos)},
        {"read", &FailingWrites::FailRead, EIO, Falha(Msg::FalhaNoDisco)},
    };
    for (const _REG_CF_FILTRO_CHECKPS& filter : kRuns) {
        Outcome sound;
        std::vector<std::string> opened, read;
        {
            const FailingWrites all;
            sound = run(filter);
            opened = all.PathsOpened();
            read = all.PathsRead();
        }
        ASSERT_EQ(sound.hr, S_OK);
        EXPECT_THAT(OfLevel(sound.lines, '0'), IsEmpty());
        ASSERT_GT(opened.size(), 10u);
        int failedRuns = 0;
        for (const auto& fault : kFaults) {
            for (const std::string& path : fault.what == "open" ? opened : read) {
                FailingWrites faults(path);
                std::invoke(fault.fail, faults, 1, FailingWrites::Fault{.error = fault.error});
                const Outcome failed = run(filter);
                ASSERT_EQ(faults.Failures(), 1) << fault.what << " " << path;
                if (Succeeded(failed.hr) && path.find("XXINTENCAO") != std::string::npos) {
                    EXPECT_EQ(failed.lines, sound.lines) << fault.what << " " << path;
                    continue;
                }
                ++failedRuns;
                EXPECT_EQ(failed.hr, fault.expected) << fault.what << " " << path;
                EXPECT_THAT(failed.lines, IsEmpty()) << fault.what << " " << path;
                EXPECT_EQ(failed.file, path) << fault.what;
            }
        }
        EXPECT_GT(failedRuns, 0);
    }
}

// An intent record that stays unreadable once kept a run of another thread looking again for seconds, and then failed
// it with the version file "em uso". The run fails at once with the record's cause and its name.
TEST_F(SalesCheck, AnIntentRecordThatStaysUnreadableFailsTheRunWithItsCauseAndName) {
    Sell(demo::kCash);
    std::vector<std::string> records;
    // Those of the replica, where the till sold.
    for (const std::string& name : platform::ListFiles(shop_.ReplicaFolder())) {
        if (name.starts_with("XXINTENCAO") && name != "XXINTENCAO.DAT")
            records.push_back(shop_.ReplicaFolder() + name);
    }
    _REG_CF_FILTRO_CHECKPS replica = kAll;
    replica.ucBaseLocal = 1;
    ASSERT_THAT(records, Not(IsEmpty()));
    for (const std::string& path : records) {
        FailingWrites faults(path);
        faults.FailRead(1, {.error = EIO, .lasting = true});
        // A thread that has not looked at the folder yet, as a host's call is.
        std::thread([&] {
            CCFCheckFacade facade;
            facade.SetConexoes(&shop_.Server());
            ASSERT_EQ(facade.Inicializa(TestCompany::Identity()), S_OK);
            CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
            const HRESULT hr = facade.Executa(replica, &list);
            EXPECT_EQ(hr, Falha(Msg::FalhaNoDisco)) << path;
            EXPECT_EQ(ArquivoDaFalha(hr), path);
            EXPECT_EQ(list.ulQuantidade, 0u) << path;
        }).join();
    }
}

// The service's call fails with the cause, and its error names the file, as the user is shown it.
TEST_F(SalesCheck, TheCheckOfTheServiceFailsWithTheCauseAndTheFile) {
    Sell(demo::kCash);
    const std::string path = shop_.Folder() + "CFCLIENT.DAT";
    FailingWrites faults(path);
    faults.FailOpen(1, {.error = EMFILE, .lasting = true});
    CCFArray<CCFDadosTipoMensagem> messages;
    EXPECT_EQ(shop_.Server().ExecutaCheck(kAll, &messages), Falha(Msg::MuitosArquivosAbertos));
    EXPECT_TRUE(messages.IsEmpty());
    EXPECT_EQ(TextoDoErro(*shop_.Server().GetUltimoErro()),
              "Arquivo " + path + ": " + LeTextoMensagem(Msg::MuitosArquivosAbertos));
    faults.Heal();
    EXPECT_EQ(shop_.Server().ExecutaCheck(kAll, &messages), S_OK);
    EXPECT_FALSE(messages.IsEmpty());
}

}  // namespace
