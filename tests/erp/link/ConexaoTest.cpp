#include <thread>

#include <gmock/gmock.h>

#include "base/text/Mensagens.h"
#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosLimiteCredito.h"
#include "erp/records/CFDFDadosLoteEstoque.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "platform/FileSystem.h"
#include "sim/erp/Company.h"
#include "tests/erp/link/ErpTest.h"
#include "tests/support/TestRoot.h"

using testing::ElementsAre;

namespace {

class Conexao : public ErpTest {
protected:
    void ExpectBranchesFail(CConexaoTalvo& connection, uint32_t result, uint32_t code) {
        CCFArray<CCFDFDadosFilial> branches{{}};
        EXPECT_FALSE(connection.GetListaFiliais(&branches, &error));
        EXPECT_TRUE(branches.IsEmpty());
        EXPECT_EQ(error.GetHr(), MakeResult(result));
        EXPECT_EQ(error.GetCodigoErro(), code);
    }
};

TEST_F(Conexao, AMissingLibraryOrEntryPointGivesItsMessage) {
    const std::tuple<const char*, uint32_t, uint32_t> cases[] = {
        {"", 0x800407C1, 2},
        {"without_INTEGRACAO_VerificaVersaoTalvo", 0x800407C2, 805},
        {"without_INTEGRACAO_VerificaVersao", 0x800407C2, 7},
        {"without_INTEGRACAO_Inicializa", 0x800407C2, 4},
        {"without_RELATORIO_Finaliza", 0x800407C2, 5},
        {"without_INTEGRACAO_Generico", 0x800407C2, 6},
        {"without_INTEGRACAO_GetVersaoDll", 0x800407C2, 8},
        {"without_INTEGRACAO_GetListaFiliais_V08", 0x800407C2, 368369},
    };
    link.DescarregaDll();
    for (const auto& [library, result, code] : cases) {
        SCOPED_TRACE(library);
        erp::InstallLibrary(library);
        CConexaoTalvo fresh;
        ExpectBranchesFail(fresh, result, code);
        bool unreadable = false;
        EXPECT_THAT(LeTextoMensagem(code, unreadable), testing::HasSubstr("Talvo"));
    }
}

TEST_F(Conexao, ARefusedVersionStopsTheLoadAndTheNextUseTriesAgain) {
    const std::tuple<const char*, uint32_t, uint32_t> cases[] = {
        {"VerificaVersaoTalvo", 0x800407BE, 803}, {"VerificaVersao", 0x800407C2, 8}, {"GetVersaoDll", 0x800407C2, 8}};
    for (const auto& [call, result, code] : cases) {
        SCOPED_TRACE(call);
        link.DescarregaDll();
        erp::Inject({.call = call, .times = 1});
        erp::StartCallLog();
        ExpectBranchesFail(link, result, code);
        EXPECT_EQ(erp::TakeCalls().back(), call);
        EXPECT_TRUE(link.Inicializa(who, &error));
    }
}

TEST_F(Conexao, EverySessionIsEnded) {
    erp::StartCallLog();
    ASSERT_TRUE(link.Inicializa(who, &error));
    link.DescarregaDll();
    link.DescarregaDll();
    EXPECT_THAT(erp::TakeCalls(), ElementsAre("Finaliza", "Finaliza", "VerificaVersaoTalvo", "VerificaVersao",
                                              "Inicializa", "Finaliza", "Finaliza"));

    // It loads the library by itself, but has no session; the categories don't even load it.
    CCFArray<CCFDFDadosCategoria> categories;
    EXPECT_FALSE(link.GetListaCategoria(&categories, &error));
    EXPECT_EQ(error.GetHr(), MakeResult(0x800407C2));
    ExpectBranchesFail(link, erp::kRefused, erp::kRefusalCode);
    EXPECT_TRUE(link.EstaCarregada());
}

TEST_F(Conexao, TheLibrarysComplaintReachesTheCaller) {
    for (const auto& [kind, shown] : {std::pair{0, 0}, {1, 0}, {2, 2}, {5, 0}}) {
        erp::Inject({"GetListaFiliais", {E_ABORT, 11, 22, 33, uint8_t(kind), "Não há conexão"}, 0, 1});
        ExpectBranchesFail(link, E_ABORT, 11);
        EXPECT_EQ(error.GetCodigoServidor(), 22u);
        EXPECT_EQ(error.GetCampoErro(), 33);
        EXPECT_EQ(error.GetTipoErro(), shown);
        EXPECT_EQ(error.GetMensagemErro(), "Não há conexão");
    }
    EXPECT_TRUE(link.EncerraSessao(&error));
    EXPECT_EQ(error, CCFDadosErro());
}

TEST_F(Conexao, AFailureWithoutAReasonIsStillAFailure) {
    erp::Inject({.call = "GetListaFiliais", .complaint = {}});
    ExpectBranchesFail(link, E_UNEXPECTED, 0);

    who.SetEmpresa("../companies/LOJA");
    EXPECT_FALSE(link.Inicializa(who, &error));
    EXPECT_EQ(error.GetHr(), E_UNEXPECTED);
}

TEST_F(Conexao, AFaultCanKillTheCaller) {
    erp::Inject({.call = "EncerraSessao", .kill = true});
    EXPECT_EXIT(link.EncerraSessao(&error), testing::ExitedWithCode(erp::kKilledExitCode), "");
}

TEST_F(Conexao, ACertificateIsReadFromItsFileOrIsNoData) {
    CCFDFDadosCertificado certificate;
    EXPECT_FALSE(link.GetCertificadoFilial(demo::kMainBranch.key, &certificate, &error));
    EXPECT_EQ(error.GetHr(), 2067);
    EXPECT_NE(error.GetMensagemErro(), "");

    WriteTestFile(TestPath("loja.pfx"), std::string("a\0\xFF", 3));
    erp::SetCertificate(demo::kMainBranch.key, TestPath("loja.pfx"), "segredo");
    ASSERT_TRUE(link.GetCertificadoFilial(demo::kMainBranch.key, &certificate, &error));
    EXPECT_THAT(certificate.GetRefListaByteCertificado(), ElementsAre('a', '\0', '\xFF'));
    EXPECT_EQ(certificate.GetNomeArquivo(), "loja.pfx");
    EXPECT_EQ(certificate.GetSenha(), "segredo");
}

TEST_F(Conexao, LongListsComeInBatches) {
    const erp::Generated generated{.products = 5'000, .customers = 10'000, .seed = 3};
    erp::Generate(generated);
    const erp::Json company = erp::Inspect();
    CCFArray<uint32_t> keys;

    CCFArray<CCFDFDadosCliente> customers;
    ASSERT_TRUE(link.GetListaPonteirosClientes(&keys, &error));
    for (const auto& [batch, size] : {std::pair<int, size_t>{2, 0}, {0, 10'000}, {1, company["customers"].size()}}) {
        ASSERT_TRUE(link.LeListaClientes(&keys, batch, &customers, &error));
        ASSERT_EQ(customers.size(), size);
    }
    EXPECT_EQ(customers[customers.GetSize() - 1].GetCnpjCpf(), erp::CustomerAt(generated, 9'999).cpf);

    CCFArray<CCFDFDadosProdutoServico> products;
    ASSERT_TRUE(link.GetListaPonteirosProdutoServico(&keys, 'P', &error));
    ASSERT_TRUE(link.LeListaProdutoServico(&keys, &products, 1, 'P', &error));
    ASSERT_EQ(products.size(), company["products"].size());
    const erp::GeneratedProduct expected = erp::ProductAt(generated, 4'999);
    const CCFDFDadosProdutoServico& last = products[products.GetSize() - 1];
    EXPECT_EQ(last.GetNomeProdutoServico(), expected.name);
    EXPECT_EQ(last.GetCodigoGTIN(), expected.gtin);
    EXPECT_EQ(last.GetRefICMS(0).GetAliquotaICMS(), 18_cy);

    CCFDFDadosFiltroTabelaPreco filter;
    filter.SetTipoProdutoServico('P');
    filter.SetLerItensTabelaPreco(1);
    CCFArray<CCFDFDadosTabelaPreco> tables;
    ASSERT_TRUE(link.GetListaTabelaPreco(&filter, &tables, &error));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].GetRefItemTabelaPreco(tables[0].GetQuantidadeItens() - 1).GetPrecoVenda(), expected.price);
    EXPECT_LT(tables[1].GetQuantidadeItens(), 10u);
}

TEST_F(Conexao, APrinterThatWasWrittenIsReadBack) {
    CCFDFDadosEmissorECF printer;
    printer.SetPonteiroECF(demo::kPrinter.key);
    printer.SetNumeroSerial("EL051600000000012345");
    printer.SetMarca("ELGIN");
    printer.SetNroCaixa(demo::kSecondPrinter.till);
    uint32_t other = 1;
    ASSERT_TRUE(link.ExisteNumeroCaixaECF(&printer, &other, &error));
    EXPECT_EQ(other, 0u) << "that till is in another branch";
    ASSERT_TRUE(link.GravaEmissorECF(&printer, ModoGravacaoECF::Informacoes, &error));

    erp::Change([](erp::Json& company) { company["printers"][1]["PonteiroFilial"] = demo::kMainBranch.key; });
    ASSERT_TRUE(link.ExisteNumeroCaixaECF(&printer, &other, &error));
    EXPECT_EQ(other, demo::kSecondPrinter.key);
    printer.SetNumeroSerial("OUTRO");
    EXPECT_FALSE(link.GravaEmissorECF(&printer, ModoGravacaoECF::Informacoes, &error));

    CCFArray<CCFDFDadosEmissorECF> printers;
    ASSERT_TRUE(link.Inicializa(who, &error) && link.GetListaEmissorECF(&printers, &error));
    EXPECT_EQ(printers[0].GetNumeroSerial(), "EL051600000000012345");
    EXPECT_EQ(printers[0].GetMarca(), "ELGIN");
    EXPECT_EQ(printers[0].GetQuantidadeAliquota(), 5);
}

TEST_F(Conexao, LotsAreAnsweredInTheOrderOfTheirKeys) {
    const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08 filter{.PonteiroProduto = demo::kCheese.key,
                                                   .PonteiroFilial = demo::kMainBranch.key};
    CCFArray<CCFDFDadosSaldoEstoque> balances;
    ASSERT_TRUE(link.GetListaSaldoLoteEstoque(&filter, &balances, &error));
    ASSERT_EQ(balances.size(), 2u);

    CCFArray<CCFDFDadosKeyLoteEstoque> keys;
    keys.SetSize(3);
    for (const int i : {0, 1}) {
        keys[2 - 2 * i].GetDados() = {balances[i].GetPonteiroLocal(), balances[i].GetPonteiroFornecedor(),
                                      balances[i].GetPonteiroLote()};
    }
    CCFArray<CCFDFDadosLoteEstoque> lots;
    ASSERT_TRUE(link.GetListaLoteEstoque(&keys, &lots, &error));
    ASSERT_EQ(lots.size(), 3u);
    EXPECT_EQ(lots[0].GetNumeroLote() + "," + lots[1].GetNumeroLote() + "," + lots[2].GetNumeroLote(), "L2602,,L2601");
}

TEST_F(Conexao, TheCreditCheckWeighsTheSaleAndTheDebts) {
    const std::tuple<uint32_t, uint32_t, CURRENCY, std::string> cases[] = {
        {demo::kCustomer.key, demo::kTwoInstalments.key, 400_cy, "00000"},
        {demo::kCustomer.key, demo::kTwoInstalments.key, 400.01_cy, "10000"},
        {demo::kCustomer.key, demo::kAtOnce.key, 900_cy, "00000"},
        {demo::kCustomer.key, demo::kTwoInstalments.key, 9_cy, "00100"},
        {demo::kBlockedCustomer.key, demo::kAtOnce.key, 1_cy, "01011"},
    };
    for (const auto& [customer, condition, total, expected] : cases) {
        const REG_DFCF_FILTRO_LIMITE_CREDITO_V08 sale{total, total, customer, condition};
        CCFDFDadosLimiteCredito verdict;
        ASSERT_TRUE(link.GetLimiteCredito(&sale, &verdict, &error));
        std::string flags(reinterpret_cast<const char*>(&verdict.GetDados()), expected.size());
        std::ranges::for_each(flags, [](char& flag) { flag += '0'; });
        EXPECT_EQ(flags, expected) << total;
    }
}

TEST_F(Conexao, AReportTakesItsValuesAsTheGeneratorAsksForThem) {
    CCFDFDadosRelatorioInicializao opening;
    opening.SetEmpresa(demo::kCompany);
    opening.SetComponente("CFE");
    ASSERT_TRUE(link.InicializaRelatorio(&opening, &error));
    EXPECT_EQ(opening.GetRetorno(), 1);
    EXPECT_EQ(opening.GetRelatorio(), "Cupons emitidos por dia");

    CCFDFDadosInicializaGerador start;
    start.SetEmpresa(demo::kCompany);
    start.SetComponente("COO");
    start.SetNomeArquivo(TestPath("coo.txt"));
    start.SetRelatorioSelecionado("Registro de COO");
    ASSERT_TRUE(link.InicializaGerador(&start, &error));
    CCFDFDadosConfiguracaoGerador configuration;
    ASSERT_TRUE(link.GetConfiguracaoGerador(&configuration, &error));
    ASSERT_EQ(configuration.GetQuantCampos(), 4);
    EXPECT_EQ(configuration.GetUtilizaLinhaSubordinada(), 0);

    ASSERT_TRUE(link.ExecutaComandoGerador(1, &error));
    // A width of 0 sends the text with its terminator; a smaller one cuts it, a larger one pads it with zeros.
    const std::pair<std::string_view, int32_t> values[] = {{"000123", 0}, {"0004567", 5}, {"28/12/2026", 12}, {"", 1}};
    for (uint16_t i = 0; i < 4; ++i) {
        uint16_t field = 0;
        ASSERT_TRUE(link.GetCampoEscolhidoGerador(i, &field, &error));
        EXPECT_EQ(field, 101 + i);
        ASSERT_TRUE(link.AdicionaStringGerador(values[i].first, values[i].second, &error));
        CCFDFDadosAdicionaDetalheGerador detail;
        detail.SetCodigoCampo(field);
        detail.SetTipoCampo(1);
        detail.SetTamanho(static_cast<uint16_t>(values[i].second));
        ASSERT_TRUE(link.AdicionaDetalheGerador(&detail, &error));
    }
    uint16_t field = 1;
    EXPECT_FALSE(link.GetCampoEscolhidoGerador(4, &field, &error));
    EXPECT_EQ(field, 0);
    EXPECT_FALSE(link.AdicionaStringGerador("a mais", 0, &error));
    EXPECT_FALSE(link.ExecutaComandoGerador(3, &error)) << "this report has no subordinate lines";
    for (const uint32_t command : {2, 5, 6})
        ASSERT_TRUE(link.ExecutaComandoGerador(command, &error)) << command;
    EXPECT_EQ(platform::ReadFile(TestPath("coo.txt")),
              "Registro de COO\r\n101:1:0:ECF;102:1:5:Número de "
              "série;103:1:12:Caixa;104:1:1:Marca\r\n000123;00045;28/12/2026;\r\n");
    EXPECT_FALSE(link.ExecutaComandoGerador(1, &error)) << "the run is over";

    start.SetComponente("XYZ");
    EXPECT_FALSE(link.InicializaGerador(&start, &error));
    EXPECT_EQ(error.GetHr(), MakeResult(erp::kRefused));
}

TEST_F(Conexao, ManySessionsShareTheLibraryAndItsFaults) {
    constexpr int kThreads = 17;
    link.DescarregaDll();
    erp::Inject({.call = "GetListaFiliais", .after = 4, .times = 3});
    std::atomic<int> served = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                CConexaoTalvo own;
                CCFDadosErro ownError;
                CCFArray<CCFDFDadosFilial> branches;
                served +=
                    own.Inicializa(who, &ownError) && own.GetListaFiliais(&branches, &ownError) && branches.size() == 2;
            });
        }
    }
    EXPECT_EQ(served, kThreads - 3);
}

}  // namespace
