#include "data/records/produto/CFDadosCategoria.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/CFDadosProdutoServicoCodigo.h"
#include "data/records/produto/CFDadosProdutoServicoComposicao.h"
#include "data/records/produto/CFDadosProdutoServicoICMS.h"
#include "data/records/produto/CFDadosProdutoServicoIPI.h"
#include "data/records/produto/CFDadosProdutoServicoISS.h"
#include "data/records/produto/CFDadosProdutoServicoInfoExtra.h"
#include "data/records/produto/CFDadosProdutoServicoInfoFiscal.h"
#include "data/records/produto/CFDadosProdutoServicoPisCofins.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosTabelaPrecoItem.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Produto, DataObjectTest, CCFDadosProdutoServicoCodigo, CCFDadosProdutoServicoComposicao,
             CCFDadosProdutoServicoInfoExtra, CCFDadosProdutoServicoICMS, CCFDadosProdutoServicoISS,
             CCFDadosProdutoServicoIPI, CCFDadosProdutoServicoPisCofins, CCFDadosProdutoServicoInfoFiscal,
             CCFDadosProdutoServicoClassificacao, CCFDadosProdutoServico, CCFDadosTabelaPrecoItem, CCFDadosTabelaPreco,
             CCFDadosTabelaPrecoValor, CCFDadosUnidadeMedida, CCFDadosCategoria);
RECORD_SUITE(Produto, WireFormTest, _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS,
             _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS, _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS,
             _REG_CF_PRODUTO_SERVICOPS, _REG_CF_FILTRO_PRODUTO_SERVICOPS, _REG_CF_LISTA_PRODUTO_SERVICOPS,
             _REG_CF_TABELA_PRECOPS, _REG_CF_LISTA_TABELA_PRECOPS, _REG_CF_LISTA_CATEGORIAPS);

namespace {

constexpr uint32_t kGradesSince = 20160301;

CCFDadosProdutoServico ProductWithCode(std::string_view code) {
    CCFDadosProdutoServico product;
    GravaCampo(product.GetDados().szCodigoProdutoServicoTalvo, code);
    return product;
}

struct Connection {
    HRESULT LeBufferConfiguracoes(CCFDadosConfiguracoes* configuration) const {
        configuration->SetUsarCodGradesDocumentosFiscais(keepsGrades);
        configuration->SetDataInicioCodGradesDocumentosFiscais(kGradesSince);
        return result;
    }

    bool keepsGrades = false;
    HRESULT result = 0;
};

}  // namespace

TEST(DadosProdutoServico, OnlyAProductLosesTheGradeFromItsName) {
    const struct {
        uint8_t kind;
        uint8_t length;
        std::string_view expected;
    } cases[] = {{'P', 6, "Camisa"},
                 {'P', 0, ""},
                 {'P', 200, "Camisa G Azul"},
                 {'S', 6, "Camisa G Azul"},
                 {0, 6, "Camisa G Azul"}};
    for (const auto& [kind, length, expected] : cases) {
        CCFDadosProdutoServico product;
        product.SetNomeProdutoServico("Camisa G Azul");
        product.SetTipoProdutoServico(kind);
        product.SetTamanhoNomeSemGrade(length);
        EXPECT_EQ(product.GetNomeProdutoServicoSemGrade(), expected);
    }
}

TEST(DadosProdutoServico, FiscalDocumentsShowTheGradeOnlyFromTheConfiguredDate) {
    const struct {
        std::string_view code;
        Connection connection;
        uint32_t date;
        std::string_view expected;
    } cases[] = {
        {"123-G-AZ", {true}, kGradesSince, "123-G-AZ"}, {"123-G-AZ", {true}, 20160229, "123"},
        {"123-G-AZ", {false}, kGradesSince, "123"},     {"123-G-AZ", {true, Falha(1)}, kGradesSince, "123"},
        {"123", {false}, kGradesSince, "123"},          {"-123-G", {false}, kGradesSince, "-123-G"},
    };
    for (const auto& [code, connection, date, expected] : cases)
        EXPECT_EQ(ProductWithCode(code).GetCodigoProdutoServicoTalvo(&connection, date), expected) << code << date;

    const Connection* none = nullptr;
    EXPECT_EQ(ProductWithCode("123-G-AZ").GetCodigoProdutoServicoTalvo(none, 0), "123-G-AZ");
}

// The two lists have one record type, so the compiler cannot tell if they are crossed.
TEST(DadosProdutoServico, PisAndCofinsLinesKeepApart) {
    CCFDadosProdutoServicoPisCofins line;
    line.SetAliquota(7.6_cy);
    CCFDadosProdutoServico product;
    product.AdicionaCOFINS(line);

    const CCFDono<_REG_CF_PRODUTO_SERVICOPS> record(product);
    EXPECT_EQ(record.ulQtdAliquotasPIS, 0u);
    ASSERT_EQ(record.ulQtdAliquotasCOFINS, 1u);
    EXPECT_EQ(CURRENCY{record.pListaCOFINS[0].vAliquota}, 7.6_cy);
}

// Codes have a one-byte count, the extra data and the name two bytes. What does not fit is refused whole.
TEST(DadosProdutoServico, AListOrNameTooLongForItsCountIsRefusedAndNothingIsWritten) {
    const struct {
        const char* what;
        void (*grow)(CCFDadosProdutoServico&, size_t);
        size_t largest;
    } cases[] = {
        {"codes", [](CCFDadosProdutoServico& product, size_t n) { product.GetPtrListaCodigo()->SetSize(n); }, 255},
        {"extra data", [](CCFDadosProdutoServico& product, size_t n) { product.GetPtrListaInfoExtra()->SetSize(n); },
         65'535},
        {"name", [](CCFDadosProdutoServico& product, size_t n) { product.SetNomeProdutoServico(std::string(n, 'x')); },
         65'534},
    };
    for (const auto& [what, grow, largest] : cases) {
        CCFDadosProdutoServico product;
        product.AdicionaICMS({});
        grow(product, largest);
        EXPECT_NO_THROW(CCFDono<_REG_CF_PRODUTO_SERVICOPS>{product}) << what;

        grow(product, largest + 1);
        _REG_CF_PRODUTO_SERVICOPS record{};
        EXPECT_THROW(product.CopiarPara(&record), std::invalid_argument) << what;
        EXPECT_TRUE(RegistrosIguais(record, {})) << what;
        EXPECT_EQ(product.GetQuantidadeICMS(), 1) << what;
    }
}
