/*
 * Takes a demo shop's sales and stock through the fiscal XML path: a file is generated, signed,
 * read back as bytes and sent to a simulated tax office, and the reply is stored as a receipt and
 * judged. The fixture gives its generators, receipt reader and web service one server connection,
 * so a failure in any of them is read through the same last error. Order matters: coupons are
 * stored before a reduction is generated, and changes to the company are imported before a
 * generator can see them. The Receipt tests need only a company folder and feed replies straight
 * to the reader.
 */
#include <regex>

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/files/records/RegCadastros.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "sim/demo/TaxOffice.h"
#include "sim/erp/Company.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "xml/CFControleAssinaturaXML.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"
#include "xml/CFGeradorXMLReciboFisco.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"
#include "xml/ConexaoWebService.h"

using sim::fisco::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using ZState = CCFGeradorXMLReducaoZFisco::SituacaoXML;
using StockState = CCFGeradorXMLEstoqueFisco::SituacaoXML;

namespace {

// Dates are numbers in the form yyyymmdd. The coupons and the reduction share this day, which is
// how the sales are matched to the reduction.
constexpr uint32_t kDay = 20270105;
constexpr uint32_t kCrz = 12;
// The first day of the month stands for the month: the file name then carries 202612, and the
// period written runs from 2026-12-01 to 2027-01-01.
const CCFDataEx kMonth(20261201);

// Waits for the program to end and takes exit code 0 alone as success.
bool Succeeds(std::string_view program, const std::vector<std::string>& arguments) {
    return platform::Process(program, arguments, {.detached = true}).Wait() == 0;
}

// The texts of those elements, in the order of the document.
std::string Texts(const std::string& path, const std::string& names) {
    const std::string content = platform::ReadFile(path);
    // The names come as alternatives, such as "CRZ|GT", and are put in a group of their own, so
    // the text is group 2. Only an element without attributes and without child elements matches,
    // because its text must run straight to a closing tag. References such as &amp; stay as they
    // are in the file.
    const std::regex element("<(" + names + ")>([^<]*)</");
    std::string texts;
    // Each text ends in a bar, so an empty element still shows as an entry: CRZ and GT give
    // "12|123456789,01|".
    for (std::sregex_iterator found(content.begin(), content.end(), element), end; found != end; ++found)
        texts += (*found)[2].str() + "|";
    return texts;
}

// Members are built in the order of their declaration, before the constructor's body: the shop
// comes first because the office's certificate is set up from its identity, and the routines are
// ready when the body connects them. The counter of coupons starts again with each test, since
// each test gets its own fixture.
class TaxOffice : public testing::Test {
protected:
    TaxOffice() {
        for (CCFBaseParaRotinas* routine :
             std::initializer_list<CCFBaseParaRotinas*>{&z, &stock, &receipts, &service}) {
            // The shared server is what lets Error() see the failures of whichever routine ran
            // last.
            routine->SetConexoes(&shop.Server());
            routine->Inicializa(shop.Identity());
        }
        // With the local folder on, the reduction goes to ReducaoZ/Locais, as the first test
        // expects. The tests that sign and send work with it off.
        z.SetUsarDiretorioLocal(false);
        CCFDadosFilial branch;
        shop.Server().LeFilial(shop.Branch(), &branch);
        stock.SetDadosFilial(branch);
    }

    // Situation 'S' makes the item a service, with rate type 1; any other letter makes it a
    // product, with rate type 0. The item counts as issued unless another state is given.
    CCFDadosCupomItem Item(const demo::Item& product, CURRENCY quantity, char situation, CURRENCY rate,
                           uint8_t state = SituacaoItem::Emitido) {
        CCFDadosCupomItem item;
        item.SetPonteiroProdutoServicoChave(shop.Item(product));
        item.SetTipoProdutoServico(situation == 'S' ? 'S' : 'P');
        item.SetTipoAliquota(situation == 'S');
        item.SetQuantidade(quantity);
        item.SetSituacaoTributaria(situation);
        item.SetAliquota(rate);
        item.SetSituacaoItem(state);
        return item;
    }

    // Returns nothing because ASSERT_EQ needs a void function. A failure here ends this method
    // only, not the test that called it, though the test is still marked as failed.
    void Store(uint8_t state, const CCFArray<CCFDadosCupomItem>& items) {
        CCFDadosCupom coupon;
        // The counter goes up first, so the coupons of a test are numbered 1, 2, 3 and none
        // repeats a number on the same printer.
        coupon.SetNumeroCOO(++coo);
        coupon.SetPonteiroEmissorECF(shop.Printer());
        coupon.SetPonteiroFilial(shop.Branch());
        coupon.SetDataMovimentacao(kDay);
        coupon.SetDataEmissao(kDay);
        coupon.SetTipoOrigem(1);
        coupon.SetSituacao(state);
        coupon.SetListaItem(items);
        ASSERT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
    }

    // Builds the day's reduction with amounts that show how the file writes them. The gross sale
    // of 150.5678 must come out as 150,56: the extra decimals are cut, where rounding would give
    // 150,57.
    CCFDadosMapaResumo Reduction() {
        const auto totaliser = [](uint8_t kind, uint8_t sequence, CURRENCY rate, CURRENCY value) {
            CCFDadosMapaResumoTotalizador result;
            result.GetDados() = {.vValor = value, .vAliquota = rate, .ucSequencia = sequence, .ucTipo = kind};
            return result;
        };
        CCFDadosMapaResumo reduction;
        reduction.SetPonteiroECF(shop.Printer());
        reduction.SetPonteiroFilial(shop.Branch());
        reduction.SetDataMovimentacao(kDay);
        reduction.SetCRZ(kCrz);
        reduction.SetVendaBruta(150.5678_cy);
        reduction.SetTotalizadorGeral(123'456'789.01_cy);
        reduction.SetTotalizadorSubstituicaoICMS(7.5_cy);
        reduction.SetTotalizadorCancelamentoICMS(49.8_cy);
        reduction.SetTotalizadorDescontoNF(1_cy);
        // The 18% totaliser has no value and must be missing from the file. The 7% one has
        // sequence 3 and comes out as 03T0700; the service totaliser below, sequence 1 at 5%, as
        // 01S0500.
        reduction.SetListaTotalizadorICMS({totaliser(TipoTotalizador::AliquotaICMS, 1, 18_cy, 0),
                                           totaliser(TipoTotalizador::AliquotaICMS, 3, 7_cy, 85.17_cy)});
        reduction.AdicionaTotalizadorISSQN(totaliser(TipoTotalizador::AliquotaISSQN, 1, 5_cy, 8_cy));
        return reduction;
    }

    // Checks with outside tools, so the signer isn't judged by its own code: xmllint tells whether
    // the file is well formed, and only then xmlsec1 checks the signature against the office's
    // certificate. Both programs must be installed.
    bool Verifies(const std::string& path) {
        return Succeeds("xmllint", {"--noout", path}) &&
               Succeeds("xmlsec1", {"--verify", "--trusted-pem", certificate, path});
    }

    // S_OK tells only that the exchange took place. A refusal also arrives this way, as a reply to
    // be judged by the receipt reader, and an answer without content gives an empty vector.
    std::vector<uint8_t> Send(const std::vector<uint8_t>& document) {
        std::vector<uint8_t> reply;
        EXPECT_EQ(service.EnviarArquivo("https://fisco.example", document, &reply), S_OK);
        return reply;
    }

    const CCFDadosErro& Error() { return *shop.Server().GetUltimoErro(); }

    DemoShop shop;
    const std::string certificate = sim::demo::SetUpTaxOffice(shop.Identity());
    const std::string serial{demo::kPrinter.serial};
    CCFGeradorXMLReducaoZFisco z;
    CCFGeradorXMLEstoqueFisco stock;
    CCFGeradorXMLReciboFisco receipts;
    CConexaoWebService service;
    CCFDadosRetornoFisco verdict;
    uint32_t coo = 0;
};

}  // namespace

TEST_F(TaxOffice, AReductionListsWhatWasSoldUnderEachTotaliser) {
    // Rice is code 101: 1 from this coupon and 2 from the next make 3,00, while the cancelled item
    // and both cancelled coupons add nothing. Bread is code 107, and its 0.709 is cut to 0,70.
    Store(SituacaoCupom::Emitido, {Item(demo::kBread, 0.709_cy, 'T', 7_cy), Item(demo::kRice, 1_cy, 'T', 7_cy),
                                   Item(demo::kRice, 1_cy, 'T', 7_cy, SituacaoItem::Cancelado),
                                   Item(demo::kSoda, 1_cy, 'F', 18_cy), Item(demo::kDelivery, 1_cy, 'S', 5_cy)});
    Store(SituacaoCupom::Emitido, {Item(demo::kRice, 2_cy, 'T', 7_cy)});
    Store(SituacaoCupom::Cancelado, {Item(demo::kRice, 1_cy, 'T', 7_cy)});
    // The state is a set of bits: a cancelled coupon stays out even when another bit is set with
    // the cancellation.
    Store(SituacaoCupom::Cancelado | SituacaoCupom::NotaFiscal, {Item(demo::kRice, 1_cy, 'T', 7_cy)});

    z.SetUsarDiretorioLocal(true);
    ASSERT_TRUE(z.SetDadosMapaResumo(Reduction()));
    // Generated twice on purpose: the second run must replace the first file, so the texts below
    // appear once.
    ASSERT_TRUE(z.GeraArquivoReducaoZ());
    ASSERT_TRUE(z.GeraArquivoReducaoZ());
    const std::string path = z.GetNomeUltimoArquivo();
    EXPECT_THAT(path, testing::EndsWith("Arquivos-Eletronicos/LOJA/ReducaoZ/Locais/REDUCAO_Z_" + serial + "_0012.xml"));
    EXPECT_EQ(Texts(path, "Cnpj|NumeroCredenciamento|NumeroFabricacao|Caixa|DataReferencia|CRZ|VendaBrutaDiaria|GT"),
              "11222333000181|1600000000042|" + serial + "|1|2027-01-05|12|150,56|123456789,01|");
    // The products follow the totaliser they were sold under: soda, 104, under F1 and the
    // delivery, 201, under 01S0500. Can-T and DO carry a value but no products.
    EXPECT_EQ(Texts(path, "Nome|Valor|Codigo|Quantidade"),
              "F1|7,50|104|1,00|Can-T|49,80|03T0700|85,17|101|3,00|107|0,70|01S0500|8,00|201|1,00|DO|1,00|");
    EXPECT_THAT(platform::ReadFile(path), HasSubstr("<Servico>\r\n"));
}

// A reduction that cannot be written whole is told as a failure and leaves no file.
TEST_F(TaxOffice, AReductionThatCannotBeWrittenWholeLeavesNoFile) {
    // The coupon is needed for the first failure: with a product sold, the generator has a unit to
    // look up.
    Store(SituacaoCupom::Emitido, {Item(demo::kRice, 1_cy, 'T', 7_cy)});
    ASSERT_TRUE(z.SetDadosMapaResumo(Reduction()));
    const std::string units = shop.Folder() + "CFMEDIDA.DAT";
    const std::string stored = platform::ReadFile(units);
    // Cuts the table of units to its first record, so the lookup fails while the reduction is
    // being generated. The check for the generated file then shows that nothing half written was
    // left.
    platform::ReplaceFile(units, stored.substr(0, sizeof(REG_CF_UNIDADE_MEDIDA)));
    EXPECT_FALSE(z.GeraArquivoReducaoZ()) << "a unit that cannot be read";
    EXPECT_FALSE(z.VerificaArquivoExiste(ZState::Gerado));

    // The units are put back, so that the second failure can only come from the path.
    platform::ReplaceFile(units, stored);
    const std::string path = z.GetPathArquivo(ZState::Gerado);
    // A folder with the very name of the file makes the write fail, whatever rights the test runs
    // with.
    platform::CreateFolders(path);
    EXPECT_FALSE(z.GeraArquivoReducaoZ());
    EXPECT_EQ(z.GetNomeUltimoArquivo(), path) << "the path that was tried";
}

TEST_F(TaxOffice, AReductionIsSignedSentAndItsReceiptJudged) {
    sim::erp::Change([](sim::erp::Json& company) {
        // Each sign takes a different way out: Á loses its accent, & and the angle brackets become
        // named references, and ’, Æ and €, which have no plain letter to fall back on, become
        // numeric ones.
        sim::erp::Product(company, demo::kSoda.key)["NomeProdutoServico"] = "Água & d’ <Æ€>";
    });
    // The change is made in the company's own data; without the import the generator would still
    // read the old name.
    shop.Import();
    Store(SituacaoCupom::Emitido, {Item(demo::kSoda, 1_cy, 'F', 0)});
    ASSERT_TRUE(z.SetDadosMapaResumo(Reduction()));
    ASSERT_TRUE(z.GeraArquivoReducaoZ());
    EXPECT_EQ(Texts(z.GetNomeUltimoArquivo(), "Descricao"), "Agua &amp; d&#x2019; &lt;&#xC6;&#x20AC;&gt;|");

    // Started before the signing, so that the check at the end covers what signing, sending and
    // judging wrote to the trace.
    StartTrace();
    // The signer takes a bare file name and finds the folder itself. On success the last file name
    // is that of the signed file, and the unsigned one is gone.
    ASSERT_TRUE(z.AssinaArquivo(ExtraiNomeArquivo(z.GetNomeUltimoArquivo()))) << Error().GetMensagemErro();
    EXPECT_TRUE(Verifies(z.GetNomeUltimoArquivo()));
    EXPECT_FALSE(z.VerificaArquivoExiste(ZState::Gerado));
    ASSERT_TRUE(z.ValidaArquivoParaEnvio(serial, kCrz));
    std::vector<uint8_t> document;
    ASSERT_TRUE(z.LeBytesArquivo(serial, kCrz, &document));

    std::vector<uint8_t> forged = document;
    // Turns 150,56 into 050,56. The length and the structure stay the same, so only the signature
    // can give the change away. The amount must be in the document, because front() on an empty
    // range is undefined.
    std::ranges::search(forged, platform::AsBytes("150,56")).front() = '0';
    // Storing a reply succeeds whatever it says; the refusal shows only when the receipt is
    // judged.
    ASSERT_TRUE(receipts.GravaBytesArquivoReducaoZ(serial, kCrz, Send(forged)));
    EXPECT_FALSE(receipts.ValidaReciboReducaoZ(serial, kCrz, &verdict));
    EXPECT_EQ(verdict.GetMensagem(), "Assinatura ausente ou inválida.");

    // The reply to the true document takes the place of the refusal, as both are kept under the
    // same serial and CRZ.
    ASSERT_TRUE(receipts.GravaBytesArquivoReducaoZ(serial, kCrz, Send(document)));
    EXPECT_TRUE(receipts.ValidaReciboReducaoZ(serial, kCrz, &verdict));
    // The first number the office gives out: the forged document used none, and it isn't among the
    // accepted ones either.
    EXPECT_EQ(verdict.GetRecibo(), "000000000001");
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 12"));
    // Marking the file as sent changes its state, after which it no longer passes as ready to
    // send. This keeps a reduction from being delivered twice.
    EXPECT_TRUE(z.SetArquivoEnviado(serial, kCrz));
    EXPECT_TRUE(z.VerificaArquivoExiste(ZState::Enviado));
    EXPECT_FALSE(z.ValidaArquivoParaEnvio(serial, kCrz));
    EXPECT_THAT(ReadTrace(), testing::Not(HasSubstr("senha-do")));
}

TEST_F(TaxOffice, TheStockIsListedSignedAndSent) {
    ASSERT_TRUE(stock.GeraArquivoEstoque(kMonth));
    // Unlike a reduction, the stock is signed in place: the path for the signed state already
    // holds the file just generated. That the file exists therefore doesn't tell that it is
    // signed.
    const std::string path = stock.GetPathArquivo(StockState::Assinado);
    EXPECT_EQ(path, shop.Folder() + "Estoque/Gerados/ESTOQUE_01_202612.xml");
    EXPECT_EQ(Texts(path, "DataReferenciaInicial|DataReferenciaFinal"), "2026-12-01|2027-01-01|");
    EXPECT_EQ(
        Texts(path, "Codigo|Quantidade"),
        "101|200,00|102|150,00|103|300,00|104|240,00|105|80,00|106|35,50|107|60,00|108|60,00|110|48,00|111|12,00|");
    // Looks only at the first product listed, which is code 101.
    EXPECT_THAT(Texts(path, "Unidade|ValorUnitario|SituacaoTributaria|Aliquota|IsArredondado|Ippt|SituacaoEstoque"),
                testing::StartsWith("UN|24,90|Tributado pelo ICMS|7,00|false|Terceiros|Positivo|"));

    ASSERT_TRUE(stock.AssinaArquivo(kMonth));
    EXPECT_TRUE(Verifies(path));
    std::vector<uint8_t> document;
    ASSERT_TRUE(stock.LeBytesArquivo("01", kMonth, &document));

    // The answers are used up one for each sending, in this order. Once they run out the office
    // judges the document itself, so the fourth sending is accepted.
    sim::fisco::Order({Answer::Refusal, Answer::Nothing, Answer::Unreachable});
    ASSERT_TRUE(receipts.GravaBytesArquivoEstoque("01", kMonth, Send(document)));
    EXPECT_FALSE(receipts.ValidaReciboEstoque("01", kMonth, &verdict));
    // An office that answers nothing isn't a failed exchange: the result is S_OK with an empty
    // reply.
    EXPECT_TRUE(Send(document).empty());
    std::vector<uint8_t> reply;
    // Called directly because Send expects S_OK, and an office out of reach gives E_FAIL with a
    // message of its own.
    EXPECT_EQ(service.EnviarArquivo("https://fisco.example", document, &reply), E_FAIL);
    EXPECT_EQ(Error().GetMensagemErro(), "Não foi possível conectar ao serviço.");

    // The same bytes go again after the failures, and the new receipt replaces the refusal stored
    // before.
    ASSERT_TRUE(receipts.GravaBytesArquivoEstoque("01", kMonth, Send(document)));
    EXPECT_TRUE(receipts.ValidaReciboEstoque("01", kMonth, &verdict));
    EXPECT_TRUE(stock.SetArquivoEnviado("01", kMonth));
    EXPECT_TRUE(stock.VerificaArquivoExiste(kMonth, StockState::Enviado));
}

// The balance, the variants, the rate and the rounding that the office is told, where the product leaves a choice.
TEST_F(TaxOffice, TheStockTakesTheBranchsRateAndListsVariantsOnlyOnceTheirCodesAreInForce) {
    sim::erp::Change([](sim::erp::Json& company) {
        company["settings"]["UsarCodGradesDocumentosFiscais"] = true;
        // December's period ends on 2027-01-01, the day the codes come into force, so its file
        // lists the variants. November's ends before that day.
        company["settings"]["DataInicioCodGradesDocumentosFiscais"] = 20270101;
        // The detergent, 103, is written as 2,50 and Negativo: the sign moves to the situation and
        // the third decimal is cut. The coffee, 102, has nothing in stock and isn't listed.
        for (sim::erp::Json& balance : company["stock"]) {
            if (balance["PonteiroProduto"] == demo::kDetergent.key)
                balance["QuantidadeEstoque"] = -2.509;
            if (balance["PonteiroProduto"] == demo::kCoffee.key)
                balance["QuantidadeEstoque"] = balance["QuantidadeDisponivel"] = 0;
        }
        // The basket gets a balance of 5, yet the expected list has no line for it.
        company["stock"].push_back(
            {{"PonteiroFilial", 11}, {"PonteiroProduto", demo::kBasket.key}, {"QuantidadeEstoque", 5}});
        // Each entry belongs to one branch, and branch 0 stands for those without an entry of
        // their own. The shop is branch 11.
        const auto rate = [](uint32_t branch, const char* situation, int percent) {
            return sim::erp::Json{{"PonteiroFilial", branch},
                                  {"SituacaoTributaria", situation},
                                  {"AliquotaICMS", percent},
                                  {"PonteiroEstado", 24},
                                  {"SiglaUF", "SC"}};
        };
        sim::erp::Product(company, demo::kEggs.key)["ListaICMS"] = {rate(0, "T", 12), rate(12, "I", 0),
                                                                    rate(0, "F", 17)};
        // The wine has a rate for branch 12 alone. Another branch's rate doesn't count, so the
        // wine, 110, is told as not taxed.
        sim::erp::Product(company, demo::kWine.key)["ListaICMS"] = {rate(12, "T", 25)};
        // The entries of branch 11 win over the general one, and the first of them over the
        // second: rice comes out as Isento with 0,00, neither 12 nor 7.
        sim::erp::Product(company, demo::kRice.key)["ListaICMS"] = {rate(0, "T", 12), rate(11, "I", 0),
                                                                    rate(11, "T", 7)};
        // This indicator is what makes IsArredondado true, here for code 104 only.
        sim::erp::Product(company, demo::kSoda.key)["IndicadorIAT"] = "A";
    });
    shop.Import();

    ASSERT_TRUE(stock.GeraArquivoEstoque(kMonth));
    const std::string path = stock.GetPathArquivo(StockState::Assinado);
    EXPECT_EQ(Texts(path, "Codigo|Quantidade|SituacaoTributaria|Aliquota|IsArredondado|SituacaoEstoque"),
              "101|200,00|Isento|0,00|false|Positivo|"
              "103|2,50|Tributado pelo ICMS|18,00|false|Negativo|"
              "104|240,00|Substituicao tributaria|0,00|true|Positivo|"
              "105|80,00|Substituicao tributaria|17,00|false|Positivo|"
              "106|35,50|Tributado pelo ICMS|12,00|false|Positivo|"
              "107|60,00|Tributado pelo ICMS|7,00|false|Positivo|"
              "108-P-AZ|20,00|Tributado pelo ICMS|18,00|false|Positivo|"
              "108-M-AZ|20,00|Tributado pelo ICMS|18,00|false|Positivo|"
              "108-M-BR|20,00|Tributado pelo ICMS|18,00|false|Positivo|"
              "110|48,00|Nao tributado|0,00|false|Positivo|"
              "111|12,00|Nao tributado|0,00|false|Positivo|");
    // A variant's description is the product's name followed by its size and its colour.
    EXPECT_THAT(Texts(path, "Descricao"), HasSubstr("|Camiseta de Algodao Medio Branco|"));

    // A day earlier the variants still count as one product, under its own name and code.
    ASSERT_TRUE(stock.GeraArquivoEstoque(CCFDataEx(20261101)));
    // Without a month the path is that of the last file generated, now November's. The three
    // variants of 20,00 are back together as 60,00.
    EXPECT_THAT(Texts(stock.GetPathArquivo(StockState::Assinado), "Descricao|Codigo|Quantidade"),
                HasSubstr("|Camiseta de Algodao|108|60,00|Vinho"));
}

// The component may complain through its return code alone; the result stays its own, and nothing is delivered.
TEST_F(TaxOffice, AComplaintWithoutAFailureIsKeptAsTheErrorAndTraced) {
    sim::fisco::Order({Answer::Complaint});
    StartTrace();
    // Starts with a byte in it, to show that the call empties the reply rather than leaving old
    // content that could pass for an answer.
    std::vector<uint8_t> reply{'x'};
    EXPECT_EQ(service.EnviarArquivo("https://fisco.example", platform::AsBytes("<Estoque />"), &reply), S_OK);
    EXPECT_TRUE(reply.empty());
    // The error keeps S_OK as its result, so a caller that looks at the result alone misses the
    // complaint; the code and the message carry it.
    EXPECT_EQ(Error().GetHr(), S_OK);
    EXPECT_EQ(Error().GetCodigoErro(), 500u);
    EXPECT_EQ(Error().GetMensagemErro(), "O serviço não processou a mensagem.");
    EXPECT_THAT(
        ReadTrace(),
        HasSubstr("[RETORNO WEB SERVICE] HRESULT: 0 | ERRO: O serviço não processou a mensagem. | RETORNO: 500"));
    EXPECT_THAT(sim::fisco::Accepted(), testing::IsEmpty());
}

TEST_F(TaxOffice, WhatCouldNotBeSignedNeverPassesAsSigned) {
    ASSERT_TRUE(z.SetDadosMapaResumo(Reduction()));
    ASSERT_TRUE(z.GeraArquivoReducaoZ());
    ASSERT_TRUE(stock.GeraArquivoEstoque(kMonth));

    // The right certificate file with a wrong password, so the signing fails on opening it.
    sim::erp::SetCertificate(demo::kMainBranch.key, AlteraExtensao(certificate, "pfx"), "wrong");
    EXPECT_FALSE(z.AssinaArquivo());
    EXPECT_EQ(Error().GetHr(), E_FAIL);
    EXPECT_EQ(Error().GetMensagemErro(), "Certificado digital inválido, ou senha incorreta.");
    // A failed signing leaves the reduction in the generated state, from where it can be signed
    // later.
    EXPECT_TRUE(z.VerificaArquivoExiste(ZState::Gerado));
    EXPECT_FALSE(z.VerificaArquivoExiste(ZState::Assinado));

    // Takes the signing library itself away. The stock then fails with a different error from the
    // one for the password, which is still wrong.
    platform::RemoveFile(ConcatenaPath(GetPathInstalacao(), "x64/PXSELO.so"));
    EXPECT_FALSE(stock.AssinaArquivo(kMonth));
    EXPECT_EQ(Error().GetHr(), MakeResult(0x800407C2));
    EXPECT_EQ(Error().GetCodigoErro(), 791u);
    // The unsigned stock lies at the path of the signed one, so this check has to look further
    // than the file's existence.
    EXPECT_FALSE(stock.ValidaArquivoParaEnvio("01", kMonth));
}

// The library takes paths of 299 characters at most, and one that was cut would name another file.
TEST_F(TaxOffice, APathTooLongForTheSignerIsRefusedRatherThanCut) {
    ASSERT_TRUE(stock.GeraArquivoEstoque(kMonth));
    const std::string source = stock.GetPathArquivo(StockState::Assinado);
    // The name alone has more than 300 characters, so the limit is passed wherever the shop's
    // folder lies.
    const std::string target = ConcatenaPath(platform::ParentFolder(source), std::string(300, 'a') + ".xml");
    CCFControleAssinaturaXML signer;
    signer.SetConexoes(&shop.Server());
    ASSERT_EQ(signer.Inicializa(shop.Identity()), S_OK);
    signer.SetPonteiroFilial(shop.Branch());

    EXPECT_EQ(signer.AssinarXML(source, target, "Mensagem"), platform::ToResult(platform::SystemError::NameTooLong));
    EXPECT_EQ(signer.GetDadosErro()->GetHr(), platform::ToResult(platform::SystemError::NameTooLong));
    // The folder still holds the source alone: no file under a shortened name was left behind.
    EXPECT_THAT(platform::ListFiles(platform::ParentFolder(source)), ElementsAre(ExtraiNomeArquivo(source)));
    // The same signer then signs the source onto itself, which shows that the refusal came from
    // the target's length and that the signer can still be used after it.
    EXPECT_EQ(signer.AssinarXML(source, source, "Mensagem"), S_OK);
}

TEST_F(TaxOffice, NamesFromOutsideStayInTheirFolder) {
    // Each name breaks one part of the pattern: nothing at all, no prefix, an empty serial, a
    // letter in the CRZ, another prefix, a serial that is the parent folder, and a folder in
    // front.
    for (const char* name : {"", "x.xml", "REDUCAO_Z__0012.xml", "REDUCAO_Z_A_00x2.xml", "REDUCAO_Y_A_0012.xml",
                             "REDUCAO_Z_.._0012.xml", "../REDUCAO_Z_A_0012.xml"}) {
        EXPECT_FALSE(z.AssinaArquivo(name));
        EXPECT_EQ(Error().GetHr(), E_INVALIDARG) << name;
    }
    // A serial or a branch code that could lead to another folder gives an empty path, so an empty
    // result means a refusal. Both kinds of slash count as separators.
    EXPECT_EQ(z.GetPathArquivo("a/b", 1, ZState::Assinado), "");
    EXPECT_EQ(stock.GetPathArquivo("..", kMonth, StockState::Assinado), "");
    EXPECT_FALSE(receipts.GravaBytesArquivoReducaoZ("a\\b", 1, platform::AsBytes("<r/>")));
}

TEST(Receipt, OnlyCodeZeroWithANumberIsAnAcceptance) {
    AddCompanyFolder("LOJA");
    CCFGeradorXMLReciboFisco receipts;
    // No connection is set here: storing and judging receipts work on files alone.
    receipts.Inicializa("LOJA", 1, 1);
    const auto store = [&](std::string_view reply) {
        return receipts.GravaBytesArquivoReducaoZ("A", 1, platform::AsBytes(reply));
    };
    const auto withCode = [](const std::string& code) {
        return "<r><Codigo>" + code + "</Codigo><Recibo>1</Recibo></r>";
    };
    // Tags match in any case, and 0,4 counts as code zero. 4294967296 is 2 to the 32nd and would
    // become 0 if it were cut to 32 bits, so it must not pass. The reply cut at 30 characters ends
    // right after the receipt number: both values are there, but the document isn't closed.
    const std::pair<std::string, bool> replies[] = {
        {withCode("0"), true},
        {"<r><Codigo>0</Codigo></r>", false},
        {"<r><Recibo>1</Recibo></r>", false},
        {"<r><codigo>0,4</codigo><RECIBO>1</RECIBO></r>", true},
        {withCode("2"), false},
        {withCode(""), false},
        {withCode("erro"), false},
        {withCode("4294967296"), false},
        {withCode("1000000000000000000000000000000"), false},
        {withCode("0").substr(0, 30), false},
        {"<?xml version=\"1.0\"?>", false},
    };
    CCFDadosRetornoFisco verdict;
    // With no receipt stored yet there is nothing to accept.
    EXPECT_FALSE(receipts.ValidaReciboReducaoZ("A", 1, &verdict));
    for (const auto& [reply, accepted] : replies) {
        ASSERT_TRUE(store(reply));
        EXPECT_EQ(receipts.ValidaReciboReducaoZ("A", 1, &verdict), accepted) << reply;
    }

    ASSERT_TRUE(store("<?xml version='1.0' encoding='UTF-8'?><r Versao='1.0'><Mensagem>n\xC3\xA3o</Mensagem></r>"));
    // An empty reply is taken without an error but doesn't replace the stored receipt, as the last
    // checks show.
    EXPECT_TRUE(store(""));
    FailingWrites disk;
    // Makes the next write fail. The verdict must then still come from the receipt stored before,
    // with its version and message, and not from the accepting reply that was lost.
    disk.FailWrite(1);
    EXPECT_FALSE(store(withCode("0")));
    EXPECT_FALSE(receipts.ValidaReciboReducaoZ("A", 1, &verdict));
    EXPECT_EQ(verdict.GetVersao(), "1.0");
    EXPECT_EQ(verdict.GetMensagem(), "não");
}

// The tax office may answer in UTF-8 or in ISO-8859-1, with its letters as they are or as references; a letter that
// Windows-1252 lacks is the one thing lost.
TEST(Receipt, TheMessageKeepsItsLettersWhateverTheReplysEncoding) {
    AddCompanyFolder("LOJA");
    CCFGeradorXMLReciboFisco receipts;
    receipts.Inicializa("LOJA", 1, 1);
    // The text is in Windows-1252, the encoding in which the reader returns messages; its dash and
    // euro sign don't exist in ISO-8859-1.
    const std::string message = "Não há registro – 5 €";
    const auto reply = [](std::string_view declaration, std::string_view text) {
        return std::string(declaration) + "<Resposta><Codigo>9</Codigo><Mensagem>" + std::string(text) +
               "</Mensagem></Resposta>";
    };
    constexpr std::string_view utf8 = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    constexpr std::string_view latin1 = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";
    // The second reply declares UTF-8 but holds Windows-1252 bytes, and is still read correctly.
    // The fifth declares nothing and mixes hexadecimal and decimal references. In the last two,
    // the letters without a place in Windows-1252 each become one question mark and the rest is
    // kept.
    const std::pair<std::string, std::string> replies[] = {
        {reply(utf8, Cp1252::ToUtf8(message)), message},
        {reply(utf8, message), message},
        {reply(utf8, "N&#xE3;o h&#225; registro &#x2013; 5 &#x20AC;"), message},
        {reply(latin1, "Não há registro &#x2013; 5 &#x20ac;"), message},
        {reply("", "N&#xE3;o h&#xE1; registro &#8211; 5 &#8364;"), message},
        {reply(latin1, "&#x4E2D;&#xE7;"), "?ç"},
        {reply(utf8, Cp1252::ToUtf8(message) + "\xE2\x89\xA0"), message + "?"},
    };
    CCFDadosRetornoFisco verdict;
    for (const auto& [stored, expected] : replies) {
        ASSERT_TRUE(receipts.GravaBytesArquivoReducaoZ("A", 1, platform::AsBytes(stored)));
        // Code 9 is a refusal, yet the verdict is filled all the same, so that the user can be
        // told the reason.
        EXPECT_FALSE(receipts.ValidaReciboReducaoZ("A", 1, &verdict));
        EXPECT_EQ(verdict.GetCodigoRetorno(), 9u) << stored;
        EXPECT_EQ(verdict.GetMensagem(), expected) << stored;
    }
}
