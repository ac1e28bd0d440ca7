// The master files of layouts 1 and 6, converted and read back.

#include "base/Codigos.h"
#include "base/Criptografia.h"
#include "base/money/Moeda.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegAtalho.h"
#include "data/files/records/RegMestre.h"
#include "data/files/records/RegOperacao.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "tests/data/conversion/ConversionFixture.h"

namespace {

std::string Record(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> fields) {
    std::string bytes(size, '\0');
    for (const auto& [offset, value] : fields)
        bytes.replace(offset, value.size(), value);
    return bytes;
}

template <class T>
std::string_view Raw(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The record with the seal over its last 32 bytes, as the layouts that had one stored it.
std::string Sealed(std::string record) {
    if (!CCFGeradorMD5::GravaMD5Registro(record.data(), record.size()))
        throw std::runtime_error("no seal");
    return record;
}

class MasterConversion : public Conversion {
protected:
    template <class Reg>
    std::vector<Reg> All(const std::string& name) {
        CCFArqRegistros<Reg> file;
        std::vector<Reg> records;
        EXPECT_EQ(file.Abrir(folder + name, ModoArquivo::Leitura, Criacao::Nunca), S_OK);
        EXPECT_EQ(file.Percorre([&](uint32_t, const Reg& reg) { records.push_back(reg); }), S_OK);
        return records;
    }

    REG_CF_MESTRE_FILIAL Settings(uint32_t of) {
        CCFDadosMestreFilial settings;
        EXPECT_EQ(company.Server().LeMestreFilial(of, &settings, LeituraMestreFilial::Basica), S_OK);
        REG_CF_MESTRE_FILIAL reg{};
        for (const REG_CF_MESTRE_FILIAL& stored : All<REG_CF_MESTRE_FILIAL>("CFMESFIL.DAT"))
            if (stored.ulPonteiroFilial == of)
                reg = stored;
        EXPECT_EQ(settings.GetDados().ucConfiguracaoPAF_Perfil, reg.ucConfiguracaoPAF_Perfil);
        EXPECT_TRUE(TemSeloValido(reg));
        return reg;
    }
};

}  // namespace

// The master files in the layout of the family's version `layout` (1 to 7). The printers' log of 5 January 2024, in
// the operation codes of the first numbering in layout 1, holds the day's opening, coupons 1001 and 1002, a credit
// voucher and the Z reduction, each with the counters after it.
void WriteOldMasterFiles(TestCompany& company, uint32_t branch, int layout) {
    struct Operation {
        uint16_t code, renumbered;
        uint32_t coo, ccf, cdc, time;
        CURRENCY sales;
    };
    constexpr Operation kDay[] = {
        {1, 1, 1000, 0, 0, 80000, 0},           {14, 11, 1001, 1, 0, 90500, 105'0000},
        {14, 11, 1002, 2, 0, 91000, 210'0000},  {50, 34, 1003, 2, 1, 91100, 210'0000},
        {17, 13, 1004, 2, 1, 180000, 210'0000},
    };
    const CURRENCY grandTotal = 10'000'0000;
    const uint32_t day = 20240105, printer = 1, crz = 51;
    std::string log(144, '\0');
    for (const Operation& operation : kDay) {
        const CURRENCY total = grandTotal + operation.sales;
        const uint32_t reductions = operation.renumbered == TipoOperacao::FechamentoDia ? crz : crz - 1;
        const uint16_t code = layout == 1 ? operation.code : operation.renumbered;
        log += Sealed(Record(144, {{0, Raw(total)},
                                   {8, Raw(operation.sales)},
                                   {16, Raw(grandTotal)},
                                   {24, Raw(operation.coo)},
                                   {28, Raw(operation.ccf)},
                                   {36, Raw(operation.cdc)},
                                   {40, Raw(printer)},  // the counter of restarts
                                   {48, Raw(day)},
                                   {52, Raw(day)},
                                   {56, Raw(operation.time)},
                                   {60, Raw(printer)},
                                   {64, Raw(code)},
                                   {66, "BE0001"},
                                   {96, "\1"},
                                   {108, Raw(reductions)}}));
    }
    WriteTestFile(company.Folder() + "CFCOO20240105.DAT", log);

    // A branch of SP with its second discount limit only. Its settings moved in layouts 3, 5, 6 and 7, and its state
    // had no terminator in layout 2.
    const int at = layout <= 2 ? 0 : layout <= 5 ? 1 : layout == 6 ? 2 : 3;
    constexpr size_t kSize[] = {256, 256, 264, 272};
    constexpr int kLimits[] = {170, 166, 174, 174}, kState[] = {182, 178, 186, 186}, kOrders[] = {206, 201, 209, 209};
    const uint32_t two = 2;
    const uint16_t one = 1;
    const std::string settings = Sealed(Record(kSize[at], {{16, Raw(branch)},
                                                           {kLimits[at], Raw(two)},
                                                           {kLimits[at] + 4, Raw(one)},
                                                           {kState[at], layout <= 2 ? "SPXY" : "SP"},
                                                           {kOrders[at], "\1"}}));
    WriteTestFile(company.Folder() + "CFMESFIL.DAT", std::string(kSize[at], '\0') + settings);
    const CURRENCY tenPercent = 10'0000;
    const uint32_t user = TestCompany::kUser, last = std::size(kDay);
    WriteTestFile(company.Folder() + "CFLIMDES.DAT",
                  std::string(16, '\0') + std::string(16, '\0') + Record(16, {{0, Raw(tenPercent)}, {8, Raw(user)}}));
    // The printers' control, whose serial moved four bytes up in layout 7 for the last Z reduction sent to the tax
    // office.
    const size_t control = layout <= 6 ? 72 : 80;
    WriteTestFile(company.Folder() + "CFCTRECF.DAT",
                  std::string(control, '\0') +
                      Sealed(Record(control, {{0, Raw(day)}, {4, Raw(last)}, {layout <= 6 ? 8u : 12u, "BE0001"}})));
    // Layout 2 brought the shortcuts, with their defaults; layout 4 moved one key and added four.
    std::string shortcuts(sizeof(REG_CF_ATALHO), '\0');
    if (layout == 1)
        shortcuts = "anything: layout 2 starts from the defaults";
    for (REG_CF_ATALHO shortcut : layout == 1 ? std::vector<REG_CF_ATALHO>{} : GetAtalhosPadrao()) {
        if (layout >= 4 && (shortcut.ulTela == 1 || shortcut.ulTela == 2) && shortcut.ulComando == 7)
            shortcut.ucTecla = 0x7A;
        shortcuts += Raw(shortcut);
    }
    if (layout >= 4)
        for (const auto& [screen, command, key] :
             {std::tuple{1u, 6u, 0x75}, {2u, 6u, 0x75}, {14u, 6u, 0x75}, {14u, 54u, 0x76}})
            shortcuts += Raw(REG_CF_ATALHO{
                .ulTela = screen, .ulComando = command, .ucTecla = static_cast<uint8_t>(key), .ucMostraAtalho = 1});
    WriteTestFile(company.Folder() + "CFATALHO.DAT", shortcuts);
    SetStoredVersions(company, [&](REG_CF_VERSAO& version) { version.usVersaoMestre = static_cast<uint16_t>(layout); });
}

namespace {

class MasterConversionFrom : public MasterConversion, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, MasterConversionFrom, testing::Range(1, 8),
                         [](const auto& info) { return "Layout" + std::to_string(info.param); });

TEST_P(MasterConversionFrom, EveryStepBringsTheFilesToTheCurrentLayout) {
    WriteOldMasterFiles(company, branch, GetParam());
    const CURRENCY tenPercent = 10'0000;
    const uint32_t day = 20240105;
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoMestre, 8);

    std::vector<uint16_t> operations;
    for (const REG_CF_LOG_COO& entry : All<REG_CF_LOG_COO>("CFCOO20240105.DAT")) {
        operations.push_back(entry.usTipoOperacao);
        EXPECT_TRUE(TemSeloValido(entry));
    }
    EXPECT_THAT(operations, testing::ElementsAre(1, 11, 11, 34, 13));

    const REG_CF_MESTRE_FILIAL sp = Settings(branch);
    EXPECT_EQ(LeCampo(sp.szUFFilial), GetParam() <= 2 ? "SPX" : "SP");
    EXPECT_EQ(sp.ucConfiguracaoPAF_Perfil, 0);
    EXPECT_EQ(sp.ucConfiguracaoPAF_EmitirNFCe, 0);
    EXPECT_EQ(sp.ucConfiguracaoPAF_EmiteDAVOS, 1);
    EXPECT_EQ(sp.ucConfiguracaoPAF_GerarArquivosFISCO, 0);
    // The clean-up that ends the run keeps only the limit that the branch uses, and points it there.
    EXPECT_EQ(sp.ulPosicaoLimiteDesconto, 1u);
    EXPECT_EQ(sp.usQtdLimiteDesconto, 1);
    const uint32_t user = TestCompany::kUser;
    EXPECT_EQ(platform::ReadFile(folder + "CFLIMDES.DAT"),
              std::string(16, '\0') + Record(16, {{0, Raw(tenPercent)}, {8, Raw(user)}}));

    const auto controls = All<REG_CF_CTRL_EMISSOR_ECF>("CFCTRECF.DAT");
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(LeCampo(controls[0].szNumeroSerial), "BE0001");
    EXPECT_EQ(controls[0].ulDataUltimoLogCOO, day);
    EXPECT_EQ(controls[0].ulPosicaoUltimoLogCOO, 5u);
    EXPECT_TRUE(TemSeloValido(controls[0]));

    const auto shortcuts = All<REG_CF_ATALHO>("CFATALHO.DAT");
    const auto defaults = GetAtalhosPadrao();
    ASSERT_EQ(shortcuts.size(), defaults.size() + 6);
    for (const REG_CF_ATALHO& shortcut : shortcuts) {
        if ((shortcut.ulTela == 1 || shortcut.ulTela == 2) && shortcut.ulComando == 7) {
            EXPECT_EQ(shortcut.ucTecla, 0x7A);
        }
        EXPECT_FALSE(shortcut.ulTela == 6 && shortcut.ulComando == 39);
    }
    std::vector<std::array<uint32_t, 3>> added;
    for (size_t i = defaults.size(); i < shortcuts.size(); ++i)
        added.push_back({shortcuts[i].ulTela, shortcuts[i].ulComando, shortcuts[i].ucTecla});
    EXPECT_THAT(added,
                testing::ElementsAre(std::array<uint32_t, 3>{1, 6, 0x75}, std::array<uint32_t, 3>{2, 6, 0x75},
                                     std::array<uint32_t, 3>{14, 6, 0x75}, std::array<uint32_t, 3>{14, 54, 0x76},
                                     std::array<uint32_t, 3>{1, 56, 0x72}, std::array<uint32_t, 3>{2, 56, 0x72}));
}

TEST_F(MasterConversion, LayoutSevenStartsThePAFSettingsAgainFromTheState) {
    StoredTables tables = company.Tables();
    const uint32_t bahia = tables.AddBranch("BA");
    const uint32_t federal = tables.AddBranch("DF");
    std::string file(264, '\0');
    for (const auto& [of, state] : {std::pair{branch, "RN"}, {bahia, "BA"}, {federal, "df"}})
        file += Sealed(Record(264, {{16, Raw(of)}, {186, state}, {190, "\1"}, {219, "\1"}, {221, "\7"}}));
    WriteTestFile(folder + "CFMESFIL.DAT", file);
    WriteTestFile(folder + "CFCTRECF.DAT", std::string(72, '\0'));
    WriteTestFile(folder + "CFATALHO.DAT", std::string(24, '\0'));
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 6; });
    ASSERT_OK(Convert());

    // The profile, NFC-e, the two automatic transmissions, blocking, the tax-office files, manual notes apart, Nota
    // Legal and the buyer's document.
    const std::map<uint32_t, std::array<int, 9>> expected = {
        {branch, {6, 1, 1, 1, 1, 1, 0, 0, 0}},
        {bahia, {4, 0, 0, 0, 0, 0, 1, 0, 0}},
        {federal, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const auto& [of, values] : expected) {
        const REG_CF_MESTRE_FILIAL r = Settings(of);
        EXPECT_EQ(values,
                  (std::array<int, 9>{r.ucConfiguracaoPAF_Perfil, r.ucConfiguracaoPAF_EmitirNFCe,
                                      r.ucConfiguracaoPAF_TransmitirRDZAutomaticamente,
                                      r.ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente,
                                      r.ucConfiguracaoPAF_BloquearECFRDZPendentes,
                                      r.ucConfiguracaoPAF_GerarArquivosFISCO, r.ucConfiguracaoPAF_NotaManualTelaDiversa,
                                      r.ucConfiguracaoPAF_NotaLegal, r.ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente}))
            << of;
        EXPECT_EQ(r.ucConfiguracaoPAF_TipoFuncionamentoRede, 0);
        EXPECT_EQ(r.ucPermiteMultiplasTabelasPreco, 1);  // kept, with the reserved byte
        EXPECT_EQ(r.ucConfiguracaoPAF_TrocoCartao, 2);
    }
}

TEST_F(MasterConversion, APrintersSerialOfThirtyCharactersKeepsTwentyNine) {
    WriteTestFile(folder + "CFMESFIL.DAT", std::string(264, '\0'));
    WriteTestFile(folder + "CFATALHO.DAT", std::string(24, '\0'));
    WriteTestFile(folder + "CFCTRECF.DAT", std::string(72, '\0') + Record(72, {{8, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}}));
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 6; });
    ASSERT_OK(Convert());
    const auto controls = All<REG_CF_CTRL_EMISSOR_ECF>("CFCTRECF.DAT");
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(LeCampo(controls[0].szNumeroSerial), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
}

// Every file that bears the log's name is renumbered, also one whose name carries no date.
TEST_F(MasterConversion, ALogFileWithoutADateInItsNameIsRenumberedToo) {
    const uint16_t seven = 7;
    std::string entry = Record(144, {{64, Raw(seven)}});
    ASSERT_TRUE(CCFGeradorMD5::GravaMD5Registro(entry.data(), entry.size()));
    for (const char* name : {"CFCOO20240105.DAT", "CFCOOX.DAT"})
        WriteTestFile(folder + name, std::string(144, '\0') + entry);
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 1; });
    ASSERT_OK(Convert());
    for (const char* name : {"CFCOO20240105.DAT", "CFCOOX.DAT"}) {
        const auto entries = All<REG_CF_LOG_COO>(name);
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_EQ(entries[0].usTipoOperacao, 6) << name;
        EXPECT_TRUE(TemSeloValido(entries[0])) << name;
    }
}

TEST_F(MasterConversion, AnOperationOfTheFirstNumberingThatNoLongerExistsStopsTheRun) {
    const uint16_t six = 6;
    WriteTestFile(folder + "CFCOO20240105.DAT", std::string(144, '\0') + Record(144, {{64, Raw(six)}}));
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 1; });
    EXPECT_EQ(Convert(), MakeResult(0x800407C8));
    EXPECT_EQ(Versions().usVersaoMestre, 1);
    EXPECT_EQ(Check(), Falha(1982));
}

}  // namespace

namespace {

TEST_F(MasterConversion, OnAReplicaThePrintersIdentityMovesToChecksumsOfItsLog) {
    company.CopyToReplica();
    const std::string replica = company.ReplicaFolder();
    REG_CF_VERSAO version = kVersaoAtual;
    version.usVersaoMestre = 2;
    company.ReplicaTables().Put(Catalogo::Versao, 0, version);
    const uint32_t day = 20240105, position = 1;
    const CURRENCY total = 1234'5600;
    WriteTestFile(replica + "CFMESFIL.DAT", std::string(256, '\0'));
    WriteTestFile(replica + "CFATALHO.DAT", std::string(24, '\0'));
    WriteTestFile(replica + "CFCTRECF.DAT",
                  std::string(72, '\0') + Record(72, {{0, Raw(day)}, {4, Raw(position)}, {8, "be0001"}}));
    WriteTestFile(replica + "CFCOO20240105.DAT",
                  std::string(144, '\0') + Record(144, {{0, Raw(total)}, {66, "BE0001"}}));
    const std::string limits = std::string(16, '\0') + std::string(16, 'x');
    WriteTestFile(replica + "CFLIMDES.DAT", limits);
    // The serial number was kept with each character scrambled.
    std::string scrambled = "BE0001";
    for (char& c : scrambled)
        c ^= 0x5A;
    ASSERT_TRUE(SetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie, scrambled));
    ASSERT_TRUE(SetValorIni(IndiceIni::ImpressoraFiscalConvenio, "1"));

    ASSERT_OK(Convert(/*local=*/true));
    EXPECT_EQ(company.ReplicaTables().Get(Catalogo::Versao, 0).usVersaoMestre, 8);
    auto checksum = [](std::string_view text) {
        return std::to_string(static_cast<int32_t>(CalculaCRC32(text.data(), text.size())));
    };
    EXPECT_EQ(GetValorIni(IndiceIni::NumeroSeriePAF), checksum("BE0001"));
    EXPECT_EQ(GetValorIni(IndiceIni::GT), checksum(FormataValorMonetario(total)));
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie), "BE0001");
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraFiscalConvenio), "0");
    EXPECT_FALSE(platform::FileExists(AlteraExtensao(GetPathArquivoIni(), "tmp")));
    // A replica's discount limits are the server's business.
    EXPECT_EQ(platform::ReadFile(replica + "CFLIMDES.DAT"), limits);
    // Nor does the company's own folder change.
    EXPECT_EQ(Versions().usVersaoMestre, 8);
}

}  // namespace

namespace {

// A folder without its master file is no company's data: it is refused before any file changes. The branch, printer
// control and shortcut files that the services create empty when they are missing are created for the run too, which
// converts them as empty.
TEST_F(MasterConversion, TheRunOpensTheMasterFilesAsTheServicesDo) {
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 3; });
    const std::string master = platform::ReadFile(folder + "CFMESTRE.DAT");
    for (const char* name : {"CFMESTRE.DAT", "CFMESFIL.DAT", "CFCTRECF.DAT", "CFATALHO.DAT"})
        platform::RemoveFile(folder + name);
    const Files before = Snapshot();
    EXPECT_EQ(Convert(), MakeResult(0x80043EB7));
    EXPECT_THAT(Differences(Snapshot(), before), testing::IsEmpty());

    WriteTestFile(folder + "CFMESTRE.DAT", master);
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoMestre, 8);
    EXPECT_THAT(All<REG_CF_MESTRE_FILIAL>("CFMESFIL.DAT"), testing::IsEmpty());
    EXPECT_THAT(All<REG_CF_CTRL_EMISSOR_ECF>("CFCTRECF.DAT"), testing::IsEmpty());
    EXPECT_EQ(All<REG_CF_ATALHO>("CFATALHO.DAT").size(), 6u);  // what layouts 4 and 8 add
}

TEST_F(MasterConversion, FromLayoutThreeTheShortcutsChangeAndGrow) {
    REG_CF_ATALHO alter{.ulTela = 2, .ulComando = 7, .ucTecla = 0x71};
    REG_CF_ATALHO cancel{.ulTela = 6, .ulComando = 39, .ucTecla = 0x70};
    REG_CF_ATALHO other{.ulTela = 5, .ulComando = 39, .ucTecla = 0x70};
    WriteTestFile(folder + "CFATALHO.DAT",
                  std::string(24, '\0') + std::string(Raw(alter)) + std::string(Raw(cancel)) + std::string(Raw(other)));
    WriteTestFile(folder + "CFMESFIL.DAT", std::string(256, '\0'));
    WriteTestFile(folder + "CFCTRECF.DAT", std::string(72, '\0'));
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMestre = 3; });
    ASSERT_OK(Convert());
    const auto shortcuts = All<REG_CF_ATALHO>("CFATALHO.DAT");
    std::vector<std::array<uint32_t, 3>> all;
    for (const REG_CF_ATALHO& shortcut : shortcuts)
        all.push_back({shortcut.ulTela, shortcut.ulComando, shortcut.ucTecla});
    using A = std::array<uint32_t, 3>;
    EXPECT_THAT(all, testing::ElementsAre(A{2, 7, 0x7A}, A{6, 6, 0x70}, A{5, 39, 0x70}, A{1, 6, 0x75}, A{2, 6, 0x75},
                                          A{14, 6, 0x75}, A{14, 54, 0x76}, A{1, 56, 0x72}, A{2, 56, 0x72}));
}

}  // namespace

// Every server run ends with the clean-up of the branches' discount limits, which copies each branch's run of limits
// and points the branch at the copy. A branch whose seal was broken outside the system still reads as changed after it,
// while a sound one stays sealed; and a run that starts at 0, "none", copies nothing whatever its count.
TEST_F(MasterConversion, TheLimitsCleanUpKeepsABrokenSealBrokenAndCopiesNoRunAtPositionZero) {
    StoredTables tables = company.Tables();
    const uint32_t first = tables.AddRun(
        Catalogo::LimiteDesconto,
        {{.vLimiteDesconto = 5'0000, .ulPonteiroUsuario = 1}, {.vLimiteDesconto = 7'0000, .ulPonteiroUsuario = 2}});
    const auto settings = [&](uint32_t of, uint32_t position, uint16_t count) {
        return REG_CF_MESTRE_FILIAL{
            .ulPonteiroFilial = of, .ulPosicaoLimiteDesconto = position, .usQtdLimiteDesconto = count};
    };
    tables.Add(Catalogo::MestreFilial, settings(branch, first, 2));      // sound
    tables.Add(Catalogo::MestreFilial, settings(branch + 1, first, 1));  // changed outside the system
    tables.Add(Catalogo::MestreFilial, settings(branch + 2, 0, 2));      // a run at "none"
    const std::string file = folder + "CFMESFIL.DAT";
    const CURRENCY raised = 99'0000;
    platform::File(file, platform::OpenMode::ReadWrite)
        .WriteAt(2 * sizeof(REG_CF_MESTRE_FILIAL) + offsetof(REG_CF_MESTRE_FILIAL, vLimiteDesconto),
                 platform::AsBytes(Raw(raised)));
    // The family without files, whose version anyone can lower to start a run.
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoLog = 0; });
    ASSERT_OK(Convert());

    const std::vector<REG_CF_MESTRE_FILIAL> stored = All<REG_CF_MESTRE_FILIAL>("CFMESFIL.DAT");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(TemSeloValido(stored[0]));
    EXPECT_FALSE(TemSeloValido(stored[1]));
    EXPECT_EQ(stored[1].vLimiteDesconto, raised);
    EXPECT_TRUE(TemSeloValido(stored[2]));
    EXPECT_EQ(stored[2].ulPosicaoLimiteDesconto, 0u);
    const std::vector<REG_CF_LIMITE_DESCONTO> limits = All<REG_CF_LIMITE_DESCONTO>("CFLIMDES.DAT");
    ASSERT_EQ(limits.size(), 3u) << "two for the first branch, one for the second, none for the third";
    EXPECT_EQ(limits[2].ulPonteiroUsuario, 1u);
    EXPECT_EQ(stored[1].ulPosicaoLimiteDesconto, 3u);
}

// A branch-settings file of this build under a version file lowered by more than one step: with 15 branches it is
// also 17 whole records of the layout that the older steps read, and of no layout between. Its seals at its own
// length tell it, whichever step first reads it, and the run stops before it rewrites anything.
TEST_F(MasterConversion, ACurrentSettingsFileUnderAVersionSeveralStepsOlderStopsTheRun) {
    StoredTables tables = company.Tables();
    while (tables.Count(Catalogo::MestreFilial) < 15)
        tables.Add(Catalogo::MestreFilial, {.ulPonteiroFilial = 1000 + tables.Count(Catalogo::MestreFilial)});
    const std::string file = folder + "CFMESFIL.DAT";
    const std::string current = platform::ReadFile(file);
    ASSERT_EQ(current.size(), 17 * 256u);
    for (const uint16_t stored : {2, 5}) {
        SCOPED_TRACE(stored);
        SetVersions([&](REG_CF_VERSAO& version) { version.usVersaoMestre = stored; });
        EXPECT_EQ(Convert(), Falha(Msg::LeiauteMaisNovo));
        EXPECT_EQ(ArquivoDaFalha(Falha(Msg::LeiauteMaisNovo)), file);
        EXPECT_EQ(Versions().usVersaoMestre, stored);
        EXPECT_TRUE(platform::ReadFile(file) == current) << "rewritten";
    }
}
