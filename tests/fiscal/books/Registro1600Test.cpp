#include "base/text/Texto.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

// The card operator took 26.00 on credit and 24.90 on debit at the printer, and the goods invoice's two instalments of
// 197.00 on credit. The cancelled coupon and the manual-sale note were paid in cash.
class Registro1600 : public SmallShop {
protected:
    static constexpr _REG_CF_PARAMETROS_COTEPE_0908PS kJanuary{
        .ulDataInicial = demo::kInvoicesFrom, .ulDataFinal = demo::kInvoicesTo, .ucPerfil = PerfilCotepe0908::A};

    _REG_CF_PARAMETROS_COTEPE_0908PS Parameters(_REG_CF_PARAMETROS_COTEPE_0908PS parameters = kJanuary) const {
        parameters.ulPonteiroFilial = till_.branch;
        return parameters;
    }

    template <class Generator>
    std::string Generate(const _REG_CF_PARAMETROS_COTEPE_0908PS& parameters) {
        auto generator = Start<Generator>();
        EXPECT_TRUE(generator.GerarArquivo(parameters)) << LastMessage();
        return Read(generator.GetNomeArquivo());
    }
};

TEST_F(Registro1600, SumsTheCardsOfCouponsAndInvoicesPerAdministrator) {
    const std::string bytes = Generate<CCFGeradorArquivoSped1600>(Parameters());
    const fiscal::TaxFile file(bytes, fiscal::Registro1600());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckRegistro1600(file), IsEmpty());
    EXPECT_EQ(
        bytes,
        "|0000|006|0|01012026|31012026|MERCADO EXEMPLO LTDA|11222333000181||SC|251040852|4205407|4512307||A|0|\r\n"
        "|0150|C005|Cartões Litoral S.A.|01058|33906124000190|||4205407||Praça do Comércio|1||Centro|\r\n"
        "|1600|C005|420,00|24,90|\r\n");

    const std::string kr = Generate<CCFGeradorArquivoSpedKRFiscal>(Parameters());
    EXPECT_THAT(fiscal::TaxFile(kr, fiscal::Registro1600KR()).Problems(), IsEmpty());
    EXPECT_EQ(kr, "\"01\",\"01/2026\",\"33906124000190\",\"420.00\",\"24.90\"\r\n");
    EXPECT_EQ(CCFGeradorArquivoSpedKRFiscal::GetSeparador(), ',');
}

// A coupon cancelled for an invoice and an NFC-e add nothing, whatever they were paid with; nor do a cancelled invoice
// and an instalment that names no form. A note of the manual-sale screen counts, as the SPED file declares it. A name
// keeps its record on one line; and the SPED file's record 1600 is the same as this file's.
TEST_F(Registro1600, CountsTheSalesThatStandAsTheSpedFileAndKeepsEachRecordOnOneLine) {
    const uint32_t credit = shop_.PaymentForm(demo::kCreditCard);
    for (const auto& [coo, origin, state] :
         {std::tuple(702, OrigemVenda::TelaRVM, SituacaoCupom::Emitido),
          std::tuple(604, OrigemVenda::Caixa, SituacaoCupom::NotaFiscalCupomCancelado),
          std::tuple(605, OrigemVenda::Caixa, SituacaoCupom::NFCe)}) {
        CCFDadosCupom coupon = Coupon(coo, {{rice_, 1_cy, 100_cy, 7_cy, SituacaoTributaria::Tributado}}, credit);
        coupon.GetDados().cTipoOrigem = origin;
        coupon.GetDados().cSituacao = state;
        Store(coupon);
    }
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal",
                      demo::kGoodsInvoice)["ListaFatura"][0]["PonteiroFormaPagamento"] = 0;
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal",
                      demo::kCancelledInvoice)["ListaFatura"] = {{{"NumeroParcela", 1},
                                                                  {"ValorParcela", 49.8},
                                                                  {"DataVencimento", 20260220},
                                                                  {"PonteiroFormaPagamento", demo::kCreditCard.key}}};
        sim::erp::Customer(company, demo::kCardOperator.key)["Nome"] = "Cartões|Litoral\r\nS.A.";
    });
    shop_.Import();

    const std::string bytes = Generate<CCFGeradorArquivoSped1600>(Parameters());
    const fiscal::TaxFile file(bytes, fiscal::Registro1600());
    EXPECT_THAT(file.Problems(), IsEmpty());
    // The import drops the line end; the separator becomes a blank.
    EXPECT_THAT(Texts(file, "0150"), ElementsAre(StartsWith("|0150|C005|Cartões LitoralS.A.|")));
    EXPECT_THAT(Texts(file, "1600"), ElementsAre("|1600|C005|323,00|24,90|"));

    auto sped = Start<CCFGeradorArquivoCotepe0908>();
    ASSERT_TRUE(sped.GerarArquivo({.ulPonteiroFilial = till_.branch,
                                   .ulDataInicial = kJanuary.ulDataInicial,
                                   .ulDataFinal = kJanuary.ulDataFinal,
                                   .ucPerfil = PerfilCotepe0908::A}))
        << LastMessage();
    const fiscal::TaxFile spedFile(Read(sped.GetNomeArquivo()), fiscal::SpedFiscal());
    EXPECT_EQ(Texts(spedFile, "1600"), Texts(file, "1600"));
}

// Three more administrators: a foreign one, whose country is its municipality code and which has no CNPJ, CPF or
// municipality; one whose CNPJ has thirteen digits and marks; and one without a CNPJ, which is declared as zeros. The
// kind of the second's form is neither credit nor debit, and a form without an administrator counts for nobody.
TEST_F(Registro1600, DeclaresEachAdministratorAsAParticipant) {
    sim::erp::Change([](sim::erp::Json& company) {
        for (const char* customer :
             {R"({"PonteiroCliente": 206, "CodigoProprio": "C006", "Nome": "Tarjetas del Plata", "Brasil": false,
                  "CodigoMunicipioIBGE": 639, "TipoPessoa": "J", "CnpjCpf": "33906124000190",
                  "InscricaoEstadual": "12.34-5"})",
              R"({"PonteiroCliente": 207, "CodigoProprio": "C007", "Nome": "Vale Sul", "TipoPessoa": "J",
                  "CnpjCpf": "3.906.124/0001-90"})",
              R"({"PonteiroCliente": 208, "CodigoProprio": "C008", "Nome": "Vale Ilha", "TipoPessoa": "J"})"}) {
            company["customers"].push_back(sim::erp::Json::parse(customer));
            company["customers"].back()["like"] = "local";
        }
        sim::erp::Json& forms = company["paymentForms"];
        for (const auto& [key, administrator, kind] :
             {std::tuple(46, 206, 1), std::tuple(47, 207, 3), std::tuple(48, 208, 2), std::tuple(49, 0, 1)}) {
            sim::erp::Json form = sim::erp::Get(forms, "PonteiroFormaPagto", demo::kCreditCard.key);
            form["PonteiroFormaPagto"] = key;
            form["Codigo"] = "F" + std::to_string(key);
            form["PonteiroAdminSacado"] = administrator;
            form["TipoContaAdminSacado"] = kind;
            forms.push_back(form);
        }
    });
    shop_.Import();
    uint32_t coo = 610;
    for (const uint32_t form : {46u, 47u, 48u, 49u})
        Store(Coupon(coo++, {{rice_, 1_cy, 10.567_cy, 7_cy, SituacaoTributaria::Tributado}},
                     shop_.PaymentForm({form, "F"})));

    const fiscal::TaxFile file(Generate<CCFGeradorArquivoSped1600>(Parameters()), fiscal::Registro1600());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckRegistro1600(file), IsEmpty());
    EXPECT_THAT(
        Texts(file, "0150"),
        UnorderedElementsAre(StartsWith("|0150|C005|"), "|0150|C006|Tarjetas del Plata|00639|||12345||||0||Centro|",
                             "|0150|C007|Vale Sul|01058|03906124000190|||4205407|||0||Centro|",
                             "|0150|C008|Vale Ilha|01058|00000000000000|||4205407|||0||Centro|"));
    EXPECT_THAT(Texts(file, "1600"), UnorderedElementsAre("|1600|C005|420,00|24,90|", "|1600|C006|10,56|0,00|",
                                                          "|1600|C007|0,00|0,00|", "|1600|C008|0,00|10,56|"));
    EXPECT_THAT(SeparaLinhas(Generate<CCFGeradorArquivoSpedKRFiscal>(Parameters())),
                UnorderedElementsAre(HasSubstr("\"33906124000190\""), "\"01\",\"01/2026\",\"\",\"10.56\",\"0.00\"",
                                     "\"01\",\"01/2026\",\"3906124000190\",\"0.00\",\"0.00\"",
                                     "\"01\",\"01/2026\",\"\",\"0.00\",\"10.56\""));
}

// The month is the period's first, whatever its length; a branch code keeps its first four characters; a natural
// person has no CNPJ; an amount keeps its first fourteen characters before its comma becomes a point.
TEST_F(Registro1600, TheKRLineCutsItsFields) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["Codigo"] = "01234";
        sim::erp::Customer(company, demo::kCardOperator.key)["TipoPessoa"] = "F";
    });
    shop_.Import();
    CCFDadosCupom big = Coupon(606, {{rice_, 1_cy, 123456789012.34_cy, 7_cy, SituacaoTributaria::Tributado}},
                               shop_.PaymentForm(demo::kDebitCard));
    big.GetDados().ulDataMovimentacao = big.GetDados().ulDataEmissao = 20260210;
    Store(big);

    EXPECT_EQ(Generate<CCFGeradorArquivoSpedKRFiscal>(Parameters({.ulDataInicial = 20260120, .ulDataFinal = 20260210})),
              "\"0123\",\"01/2026\",\"\",\"0.00\",\"123456789012.3\"\r\n");
}

// Named by the period that they cover, whatever the month they are made in: December's, made in February, and then
// January's leave each other's files as they are, and a period of some days has a name of its own.
TEST_F(Registro1600, AnEmptyPeriodHasOnlyItsOpeningAndTheNamesAreOfThePeriod) {
    const _REG_CF_PARAMETROS_COTEPE_0908PS december = Parameters({.ulDataInicial = 20251201,
                                                                  .ulDataFinal = 20251231,
                                                                  .ucPerfil = PerfilCotepe0908::B,
                                                                  .ucFinalidadeArquivo = 1});
    auto generator = Start<CCFGeradorArquivoSped1600>();
    ASSERT_TRUE(generator.GerarArquivo(december)) << LastMessage();
    const std::string decemberFile = generator.GetNomeArquivo();
    EXPECT_THAT(decemberFile, EndsWith("/SPED_1600_122025.txt"));
    EXPECT_THAT(SeparaLinhas(Read(decemberFile)), ElementsAre(StartsWith("|0000|006|1|01122025|")));

    auto kr = Start<CCFGeradorArquivoSpedKRFiscal>();
    ASSERT_TRUE(kr.GerarArquivo(december)) << LastMessage();
    EXPECT_THAT(kr.GetNomeArquivo(), EndsWith("/SPED_1600_FORMATO_KR_122025.txt"));
    EXPECT_EQ(Read(kr.GetNomeArquivo()), "");

    _REG_CF_PARAMETROS_COTEPE_0908PS january = december;
    january.ulDataInicial = 20260101;
    january.ulDataFinal = 20260131;
    ASSERT_TRUE(generator.GerarArquivo(january)) << LastMessage();
    EXPECT_THAT(generator.GetNomeArquivo(), EndsWith("/SPED_1600_012026.txt"));
    EXPECT_THAT(SeparaLinhas(Read(decemberFile)), ElementsAre(StartsWith("|0000|006|1|01122025|")));

    for (const auto& [from, to, name] :
         {std::tuple{20251201u, 20260131u, "122025_012026"}, std::tuple{20251201u, 20251215u, "01122025_15122025"},
          std::tuple{20260201u, 20260228u, "022026"}}) {
        january.ulDataInicial = from;
        january.ulDataFinal = to;
        ASSERT_TRUE(kr.GerarArquivo(january)) << LastMessage();
        EXPECT_THAT(kr.GetNomeArquivo(), EndsWith(std::string("/SPED_1600_FORMATO_KR_") + name + ".txt"));
    }
}

// An instalment whose form of payment the shop does not have fails the file, which keeps the earlier one.
TEST_F(Registro1600, AnInstalmentOfAnUnknownFormFailsAndLeavesTheEarlierFile) {
    const std::string earlier = Generate<CCFGeradorArquivoSped1600>(Parameters());
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal",
                      demo::kGoodsInvoice)["ListaFatura"][1]["PonteiroFormaPagamento"] = 49;
    });
    for (const bool kr : {false, true}) {
        std::string path;
        bool written = true;
        if (kr) {
            auto generator = Start<CCFGeradorArquivoSpedKRFiscal>();
            written = generator.GerarArquivo(Parameters());
            path = generator.GetNomeArquivo();
        } else {
            auto generator = Start<CCFGeradorArquivoSped1600>();
            written = generator.GerarArquivo(Parameters());
            path = generator.GetNomeArquivo();
        }
        EXPECT_FALSE(written) << kr;
        EXPECT_EQ(LastMessage(), 721u) << kr;
        EXPECT_THAT(shop_.Server().GetUltimoErro()->GetMensagemErro(),
                    StartsWith("A parcela 2 da nota fiscal 1501, série 1, tem uma forma de pagamento que não está"))
            << kr;
        if (!kr)
            EXPECT_EQ(Read(path), earlier);
        else
            EXPECT_FALSE(platform::FileExists(path));
    }
}

// Position 0 names no branch: its record of zeros would give a file of no establishment over every branch's sales.
TEST_F(Registro1600, BranchPositionZeroIsRefusedAsABranchNotGiven) {
    const std::string earlier = Generate<CCFGeradorArquivoSped1600>(Parameters());
    _REG_CF_PARAMETROS_COTEPE_0908PS none = Parameters();
    none.ulPonteiroFilial = 0;
    auto record1600 = Start<CCFGeradorArquivoSped1600>();
    EXPECT_FALSE(record1600.GerarArquivo(none));
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
    EXPECT_EQ(Read(record1600.GetNomeArquivo()), earlier);
    auto kr = Start<CCFGeradorArquivoSpedKRFiscal>();
    EXPECT_FALSE(kr.GerarArquivo(none));
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
    EXPECT_FALSE(platform::FileExists(kr.GetNomeArquivo()));
    auto sped = Start<CCFGeradorArquivoCotepe0908>();
    EXPECT_FALSE(sped.GerarArquivo({.ulPonteiroFilial = 0,
                                    .ulDataInicial = kJanuary.ulDataInicial,
                                    .ulDataFinal = kJanuary.ulDataFinal,
                                    .ucPerfil = kJanuary.ucPerfil}));
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
}

// The invoices come from the ERP, which a till's replica does not reach: no file rather than one without them.
TEST_F(Registro1600, OnAReplicaTheFileIsNotWritten) {
    for (const bool kr : {false, true}) {
        CCFGeradorArquivoSped1600 records;
        CCFGeradorArquivoSpedKRFiscal krRecords;
        CCFGeradorArquivo& generator = kr ? static_cast<CCFGeradorArquivo&>(krRecords) : records;
        generator.SetConexoes(&shop_.Replica());
        ASSERT_EQ(generator.Inicializa(shop_.Identity()), S_OK);
        EXPECT_FALSE(kr ? krRecords.GerarArquivo(Parameters()) : records.GerarArquivo(Parameters())) << kr;
        EXPECT_FALSE(platform::FileExists(generator.GetNomeArquivo())) << kr;
    }
}

}  // namespace
