// What both roads serve, against a real PXHOST and on a replica; and what each of them refuses.

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "base/settings/Paths.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/Tabelas.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "tests/data/services/mestre/MasterFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MasterRoads : public MasterInRealHost, public testing::WithParamInterface<bool> {
protected:
    const bool local = GetParam();
    CCFBufferDados& road = local ? replica : server;
    const std::string folder = local ? company.ReplicaFolder() : company.Folder();
    StoredTables tables{folder};
};

INSTANTIATE_TEST_SUITE_P(, MasterRoads, testing::Bool(),
                         [](const auto& info) { return info.param ? "Local" : "Remote"; });

TEST_P(MasterRoads, OnlyTheVersionCanBeReadUntilTheFilesAreCurrent) {
    REG_CF_VERSAO old = kVersaoAtual;
    --old.usVersaoPVDAV;
    tables.Put(Catalogo::Versao, 0, old);
    CCFDadosInfVersao check;
    ASSERT_OK(road.LeVersao(company.Identity(), &check));
    EXPECT_EQ(check.GetNecessitaConversao(), 1);
    CCFDadosVersao version;
    EXPECT_EQ(road.LeVersaoSistema(&version), MakeResult(0x800407BE));
    EXPECT_EQ(road.GetUltimoErro()->GetCodigoServidor(), 1151u);

    tables.Put(Catalogo::Versao, 0, kVersaoAtual);
    ASSERT_OK(road.LeVersaoSistema(&version));
    EXPECT_EQ(version.GetVersaoECF(), 11);
    EXPECT_EQ(version.GetVersaoRelatorio(), 1);
}

TEST_P(MasterRoads, AConversionBringsTheFilesUpToDateAndLetsTheServicesStart) {
    REG_CF_VERSAO old = kVersaoAtual;
    old.usVersaoMapaResumo = 1;
    old.usVersaoLog = 0;
    tables.Put(Catalogo::Versao, 0, old);
    REG_CF_MAPA_RESUMO summary{};
    summary.ulCOOReducaoZ = 1520;
    CCFGeradorMD5::GravaMD5Registro(&summary, sizeof summary);
    WriteTestFile(
        folder + "CFMRCAB20240105.DAT",
        std::string(sizeof summary, '\0') + std::string(reinterpret_cast<const char*>(&summary), sizeof summary));

    ASSERT_OK(road.FazConversao(company.Identity()));
    CCFDadosInfVersao check;
    ASSERT_OK(road.LeVersao(company.Identity(), &check));
    EXPECT_EQ(check.GetNecessitaConversao(), 0);
    CCFDadosVersao version;
    ASSERT_OK(road.LeVersaoSistema(&version));
    EXPECT_EQ(version.GetVersaoMapaResumo(), 2);
    EXPECT_EQ(version.GetVersaoLog(), 1);
    CCFArqRegistros<REG_CF_MAPA_RESUMO> file;
    ASSERT_OK(file.Abrir(folder + "CFMRCAB20240105.DAT", ModoArquivo::Leitura, Criacao::Nunca));
    REG_CF_MAPA_RESUMO converted;
    ASSERT_OK(file.Le(1, converted));
    EXPECT_EQ(converted.ulCOOInicial, 1520u);
    EXPECT_TRUE(TemSeloValido(converted));
}

TEST_P(MasterRoads, OnlyTheServerCreatesAMissingVersionFileAndNeitherAMasterFile) {
    platform::RemoveFile(folder + "CFVERSAO.DAT");
    platform::RemoveFile(folder + "CFMESTRE.DAT");
    CCFDadosMestre master;
    EXPECT_EQ(road.LeMestre(&master), MakeResult(0x80043EB7));
    CCFDadosInfVersao check;
    EXPECT_EQ(road.LeVersao(company.Identity(), &check), local ? MakeResult(0x80043EB7) : S_OK);
    EXPECT_EQ(road.LeMestre(&master), MakeResult(local ? 0x80043EB7 : 0x80040880));
}

// The cause alone does not tell which of a company's files to restore: each road names it.
TEST_P(MasterRoads, AFailureOnADamagedFileNamesTheFile) {
    CCFDadosMestre master;
    CCFDadosProdutoServico product;
    const CCFDadosControleEmissorECF entry = Entry(20260105, 10);
    // A key whose product lies past the end of a products file cut short.
    const uint32_t key = tables.Add(Catalogo::ProdutoServicoChave, {.ulPonteiroProdutoServico = 1});
    const struct {
        std::string file;
        std::string content;  // none for a folder in the file's place
        std::function<HRESULT()> operation;
        HRESULT result;
    } cases[] = {
        {"CFVERSAO.DAT", "abc", [&] { return road.LeMestre(&master); }, Falha(Msg::FimDeArquivo)},
        {"CFVERSAO.DAT", std::string(200, 'x'), [&] { return road.LeMestre(&master); }, Falha(1982)},
        {"CFPROSRV.DAT", std::string(sizeof(REG_CF_PRODUTO_SERVICO) + 10, '\0'),
         [&] { return road.LeProdutoServico(key, &product, 0); }, Falha(Msg::FimDeArquivo)},
        {"XXMARCA1.DAT", "", [&] { return road.GravaControleECF(kSerial, &entry); }, Falha(Msg::NaoEhArquivo)},
    };
    for (const auto& c : cases) {
        const std::string path = folder + c.file;
        const std::string before = platform::FileExists(path) ? platform::ReadFile(path) : "";
        if (c.content.empty()) {
            platform::RemoveFile(path);
            platform::CreateFolder(path);
        } else {
            WriteTestFile(path, c.content);
        }
        company.Reconnect();
        EXPECT_EQ(c.operation(), c.result) << c.file;
        EXPECT_EQ(road.GetUltimoErro()->GetArquivoErro(), path);
        EXPECT_EQ(TextoDoErro(*road.GetUltimoErro()), "Arquivo " + path + ": " + TextoDaFalhaDeArquivo(c.result));

        if (c.content.empty())
            platform::RemoveFolder(path);
        WriteTestFile(path, before);
    }
}

TEST_P(MasterRoads, AReadOfABranchWithoutSettingsGivesItTheProfileOfItsState) {
    // The profile, DAV printer, NF-e, NFC-e, tax-office files, blocking, manual notes apart and Nota Legal.
    const std::map<std::string, std::array<int, 8>> states = {
        {"RN", {6, 1, 1, 1, 1, 1, 0, 0}}, {"PB", {3, 0, 1, 0, 0, 0, 1, 0}}, {"RJ", {5, 1, 0, 0, 0, 0, 0, 0}},
        {"DF", {8, 1, 1, 0, 1, 0, 0, 1}}, {"df", {0, 1, 1, 0, 0, 0, 0, 1}}, {"SC", {9, 1, 1, 0, 1, 1, 0, 0}},
        {"BA", {4, 1, 1, 0, 0, 0, 1, 0}}, {"SP", {0, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& [state, expected] : states) {
        REG_CF_FILIAL rest{};
        GravaCampo(rest.szEstado, state);
        const uint32_t added = tables.AddBranch(state, rest);
        CCFDadosMestreFilial first, again;
        ASSERT_OK(road.LeMestreFilial(added, &first, LeituraMestreFilial::Basica));
        const auto& r = first.GetDados();
        EXPECT_EQ(expected, (std::array<int, 8>{
                                r.ucConfiguracaoPAF_Perfil, r.ucConfiguracaoPAF_EquipamentoEmissorDAV,
                                r.ucConfiguracaoPAF_EmitirNFe, r.ucConfiguracaoPAF_EmitirNFCe,
                                r.ucConfiguracaoPAF_GerarArquivosFISCO, r.ucConfiguracaoPAF_BloquearECFRDZPendentes,
                                r.ucConfiguracaoPAF_NotaManualTelaDiversa, r.ucConfiguracaoPAF_NotaLegal}))
            << state;
        EXPECT_EQ(r.ucConfiguracaoPAF_TrocoCartao, OpcaoPAF::NaoSeAplica);
        ASSERT_OK(road.LeMestreFilial(added, &again, LeituraMestreFilial::Basica));
        EXPECT_TRUE(again == first);
    }
    // Given, and not stored: a read writes nothing.
    const std::string file = tables.PathOf(Catalogo::MestreFilial);
    EXPECT_TRUE(!platform::FileExists(file) || tables.Count(Catalogo::MestreFilial) == 0);
}

TEST_P(MasterRoads, FindTheAccreditationOfTheBranchsState) {
    StoredTables registers(GetPathCadastros());
    registers.Add(Catalogo::CredenciamentoPAF, {"SC", "111"});
    CCFDadosCredenciamentoPAF found;
    ASSERT_OK(road.LeCredenciamentoPAF(branch, &found));
    EXPECT_EQ(found.GetCodigoPAF(), "");
    registers.Add(Catalogo::CredenciamentoPAF, {"RN", "222"});
    ASSERT_OK(road.LeCredenciamentoPAF(branch, &found));
    EXPECT_EQ(found.GetCodigoPAF(), "222");
}

TEST_P(MasterRoads, KeepAndSearchTheLog) {
    for (const auto& entry : {Entry(20260105, 10), Entry(20260105, 11, TipoOperacao::Sangria),
                              Entry(20260106, 50, 2, "OTHER"), Entry(20310101, 12), Entry(20310101, 13)})
        ASSERT_OK(road.GravaControleECF(entry.GetNumeroSerial(), &entry));

    CCFDadosControleEmissorECF last;
    ASSERT_OK(road.LeControleECF("be0001", &last));
    EXPECT_EQ(last.GetNumeroCOO(), 13u);
    EXPECT_EQ(last.GetPosicao(), 2u);
    EXPECT_EQ(last.GetIntegradoBaseCentral(), !local);

    EXPECT_THAT(Log(road, {}), ElementsAre(13, 12, 50, 11, 10));
    EXPECT_THAT(Log(road, {.szNumeroSerial = "be0001", .cOrdemGravacao = 1}), ElementsAre(10, 11, 12, 13));
    // The log is kept one file per day, so the dates choose days: the 5th of the month stays out of a search from
    // the 6th, and the last log's date is the day of the printer's last entry.
    EXPECT_THAT(Log(road, {.ulDataInicio = 20260106, .ulDataFinal = 20301231}), ElementsAre(50));
    EXPECT_THAT(Log(road, {.ulDataInicio = 20260106, .ulDataFinal = 20260105}), IsEmpty());
    EXPECT_THAT(Log(road, {.ulCOOInicio = 11, .ulCOOFinal = 12}), ElementsAre(12, 11));
    EXPECT_THAT(Log(road, {.usTipoOperacao = TipoOperacao::Sangria}), ElementsAre(11));
    EXPECT_THAT(Log(road, {.szNumeroSerial = "BE0001", .ucUsaDataUltimoLog = 1}), ElementsAre(13, 12));

    std::string bytes = platform::ReadFile(folder + "CFCOO20310101.DAT");
    bytes[2 * sizeof(REG_CF_LOG_COO)] ^= 1;
    WriteTestFile(folder + "CFCOO20310101.DAT", bytes);
    ASSERT_OK(road.LeControleECF(kSerial, &last));
    EXPECT_EQ(last.GetNumeroCOO(), 0u);
    EXPECT_THAT(Log(road, {.ulDataInicio = 20310101}), ElementsAre(12));

    // A day whose log is gone fails the read of its last entry, and is not made again by it.
    ASSERT_TRUE(platform::RemoveFile(folder + "CFCOO20310101.DAT"));
    EXPECT_EQ(road.LeControleECF(kSerial, &last), Falha(Msg::FimDeArquivo));
    EXPECT_FALSE(platform::FileExists(folder + "CFCOO20310101.DAT"));
}

TEST_P(MasterRoads, TheLastReductionSentOnlyGrowsUnlessForced) {
    for (const auto& [sent, force, expected] : {std::tuple{15u, false, 15u}, {12, false, 15}, {12, true, 12}}) {
        uint32_t stored = 0;
        ASSERT_OK(road.AtualizaCRZEnvioFisco(kSerial, sent, force));
        ASSERT_OK(road.LeCRZEnvioFisco(kSerial, &stored));
        EXPECT_EQ(stored, expected);
    }
    CCFDadosControleEmissorECF last;
    ASSERT_OK(road.LeControleECF(kSerial, &last));
    EXPECT_THAT(platform::ListFiles(folder, "CFCOO*"), IsEmpty());
}

TEST_P(MasterRoads, SearchAndReadOperatorChanges) {
    const uint32_t elsewhere = tables.AddPrinter(tables.AddBranch("F2"), "OTHER");
    CCFArquivos owner;
    ASSERT_OK(owner.Inicializa(company.Identity()));
    for (const auto& [day, ecf] : {std::pair{20151231u, printer}, {20160331, elsewhere}, {20990101, printer}}) {
        CCFArqBufferTrocaOperador files(owner, local);
        ASSERT_OK(files.Abrir(day, ModoArquivo::Gravacao));
        ASSERT_OK(files.pagamentos.Acrescenta({.vValor = 7.5_cy}));
        ASSERT_OK(files.trocas.Acrescenta(
            {.ulPonteiroECF = ecf, .ulDataTroca = day, .ulPosicaoPagamentos = 1, .usQtdFormasPagto = 1}));
    }
    const auto days = [&](const _REG_CF_FILTRO_TROCA_OPERADORPS& filter) {
        CCFArray<CCFDadosTrocaOperador> changes;
        EXPECT_EQ(road.BuscaTrocaOperador(filter, &changes), S_OK);
        std::vector<uint32_t> found;
        for (const auto& change : changes) {
            found.push_back(change.GetDataTroca());
            EXPECT_EQ(+CCFDono<_REG_CF_TROCA_OPERADORPS>(change).pregPagamentos->vValor, 7.5_cy);
        }
        return found;
    };
    EXPECT_THAT(days({}), ElementsAre(20151231, 20160331, 20990101));
    EXPECT_THAT(days({.ulPonteiroFilial = branch}), ElementsAre(20151231, 20990101));
    EXPECT_THAT(days({.ulPonteiroECF = elsewhere}), ElementsAre(20160331));
    EXPECT_EQ(days({.ulDataTreeViewFinal = 20151231}).size(), local ? 2u : 1u);
    tables.Put(Catalogo::Mestre, 0, {.ulMesAnoVisualizacaoInicial = 201601, .ulMesAnoVisualizacaoFinal = 201603});
    EXPECT_THAT(days({}), ElementsAre(20160331));

    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> keys;
    ASSERT_OK(road.BuscaPonteirosTrocaOperador({}, &keys));
    CCFArray<CCFDadosTrocaOperador> read;
    ASSERT_OK(road.LePonteirosTrocaOperador({keys.pLista, keys.ulQuantidade}, &read, LeituraTrocaOperador::Basica));
    EXPECT_EQ(read[0].GetChaveComposta(), CCFChaveComposta::DaTrocaOperador(20160331, 1));
    EXPECT_EQ(CCFDono<_REG_CF_TROCA_OPERADORPS>(read[0]).usQtdFormasPagto, 0);
    EXPECT_EQ(road.LePonteirosTrocaOperador(std::array<uint64_t, 1>{}, &read, 0), E_INVALIDARG);
}

TEST_P(MasterRoads, ReadTheShortcutsThatTheServerMadeAtItsFirstStart) {
    CCFArray<CCFDadosImpressora> printers;
    ASSERT_OK(server.GetListaImpressoras(&printers));
    company.CopyToReplica();
    CCFArray<CCFDadosAtalho> shortcuts;
    ASSERT_OK(road.BuscaAtalhos(TelaAtalho::FinalizacaoVendaManual, &shortcuts));
    ASSERT_EQ(shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[1].GetComando(), ComandoAtalho::Efetuar);
    EXPECT_EQ(shortcuts[1].GetTecla(), 0x78);
    ASSERT_OK(road.BuscaAtalhos(TelaAtalho::Todas, &shortcuts));
    EXPECT_EQ(shortcuts.size(), 102u);
}

TEST_P(MasterRoads, OnlyTheRemoteRoadLogsEachOperation) {
    StartTrace();
    CCFDadosMestre master;
    ASSERT_OK(road.LeMestre(&master));
    road.ExecutaComandoGerador(1);
    const std::string trace = ReadTrace();
    EXPECT_EQ(trace.find("CCFAcessoServidor::LeMestre") != std::string::npos, !local);
    EXPECT_EQ(trace.find("Gerador"), std::string::npos) << "the report generator runs in this process";
}

// Null arguments show that a refusal touches none.
TEST_F(Master, EachRoadRefusesTheRestWithItsNumbers) {
    const auto refused = [](CCFAcesso& road, HRESULT result) {
        return result == S_OK && road.FoiRecusada() ? road.GetUltimoErro()->GetCodigoErro() : 0;
    };
    CCFArray<CCFDadosMonitoramentoSincronizacao> monitor(std::vector<CCFDadosMonitoramentoSincronizacao>(1));
    CCFArray<CCFDadosTrocaOperador> changes;
    CCFArray<CCFDadosControleEmissorECF> entries;
    constexpr auto kArea = CFFileTransfer_SpecFolders_Temp;
#define REFUSES(road, call, number) EXPECT_EQ(refused(road, road.call), number##u)
    REFUSES(replica, GravaMestre(nullptr), 309);
    REFUSES(replica, GravaDataAtualizacoes(1), 310);
    REFUSES(replica, GravaMestreFilial(1, nullptr), 311);
    REFUSES(replica, BuscaListaArquivos("", 0, nullptr), 312);
    REFUSES(replica, EnviaArquivoServidor(kArea, "a", 0, {}), 313);
    REFUSES(replica, BuscaArquivoServidor(kArea, "a", nullptr, 0), 314);
    REFUSES(replica, RemoveArquivoServidor(kArea, "a", 0), 315);
    REFUSES(replica, GravaListaControleECF(&entries), 326);
    REFUSES(replica, AtualizaDataSincronizacao(nullptr), 339);
    REFUSES(replica, BuscaMonitoramentoSincronizacao({}, &monitor), 345);
    REFUSES(replica, GravaListaTrocaOperador(&changes), 347);
    REFUSES(replica, GravaAtalhos(nullptr), 507);
    REFUSES(replica, GravaExportacao(0, nullptr, nullptr), 511);
    REFUSES(replica, BuscaPonteirosExportacao({}, nullptr), 512);
    REFUSES(replica, BuscaExportacao({}, nullptr, 0), 513);
    REFUSES(replica, LePonteirosExportacao({}, nullptr, 0), 514);
    REFUSES(replica, ExcluirExportacao(1), 517);
    REFUSES(replica, ExecutaCheck({}, nullptr), 740);
    REFUSES(replica, ExecutaAtualizaInfoFiscal({}, nullptr), 736);
    REFUSES(replica, LeParametrosIntegracaoZafirela(nullptr), 550);
    REFUSES(replica, GravaMestreAuxiliar(nullptr), 556);
    REFUSES(replica, LeMestreAuxiliar(nullptr), 557);
    REFUSES(replica, GravaParametrosIntegracaoZafirela(nullptr), 747);
    REFUSES(server, SetIntegracaoBaseServidorControleECF(nullptr), 341);
    REFUSES(server, GravaTrocaOperador(0, nullptr, nullptr), 346);
    REFUSES(server, SetIntegracaoBaseServidorTrocaOperador(nullptr), 348);
#undef REFUSES
    EXPECT_TRUE(monitor.IsEmpty());
}

}  // namespace
