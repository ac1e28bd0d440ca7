/*
 * Checks an export layout before it is saved and describes the fields that one can have. Two
 * constant tables, one for products and one for coupons, tie a field's code to its name and type,
 * and lookups by code go through Procura. ValidarGravacao stops at the first rule broken; its last
 * test uses the field types to find a piece that could contain the layout's separator.
 * GetListasCampos reads the same tables to split the fields into chosen and still available. The
 * tables are constant, so the static methods need no object and no earlier call.
 */
#include "rules/configuracao/CFTrataDadosExportacao.h"

#include "base/text/Formata.h"
#include "data/records/CFDadosErro.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace {

namespace Produto = CampoExportacaoProduto;
namespace Cupom = CampoExportacaoCupom;
using TipoCampoExportacao::Numero, TipoCampoExportacao::Data, TipoCampoExportacao::Hora;

// A row of the tables below. A row that gives no type is a text, and a default one, with code 0
// and an empty name, is what Procura returns for an unknown code.
struct Campo {
    uint32_t codigo = 0;
    std::string_view nome;
    TipoCampoExportacao tipo = TipoCampoExportacao::Texto;
};

// The order of the rows is the order in which GetListasCampos offers the fields; lookups go by
// code and don't depend on it. A numeric, date or time field must carry its type here, or
// CampoComSeparador takes it for a text and doesn't report it.
constexpr Campo kCamposProduto[] = {
    {Produto::ValorUnitario, "Valor unitário", Numero},
    {Produto::DescontoSugerido, "Desconto sugerido", Numero},
    {Produto::CodigoTIPI, "Código TIPI"},
    {Produto::CodigoProduto, "Código Produto"},
    {Produto::CodigoReferencia, "Código Referência"},
    {Produto::CodigoBarras, "Código de Barras"},
    {Produto::CodigoGTIN, "Código GTIN"},
    {Produto::NomeProduto, "Nome do produto"},
    {Produto::CodigoNCM, "Código NCM"},
    {Produto::IndicadorPPT, "Indicador PPT"},
    {Produto::IndicadorIAT, "Indicador IAT"},
    {Produto::FatorIncidenciaPIS, "Fator incidência PIS", Numero},
    {Produto::AliquotaDiferenciadaPIS, "Alíquota diferenciada PIS", Numero},
    {Produto::AliquotaPIS, "Alíquota PIS", Numero},
    {Produto::InicioVigenciaPIS, "Início vigência PIS", Data},
    {Produto::FinalVigenciaPIS, "Final vigência PIS", Data},
    {Produto::CSTPIS, "CST PIS"},
    {Produto::CSTDiferenciadaPIS, "CST diferenciada PIS"},
    {Produto::FatorIncidenciaCOFINS, "Fator incidência COFINS", Numero},
    {Produto::AliquotaDiferenciadaCOFINS, "Alíquota diferenciada COFINS", Numero},
    {Produto::AliquotaCOFINS, "Alíquota COFINS", Numero},
    {Produto::InicioVigenciaCOFINS, "Início vigência COFINS", Data},
    {Produto::FinalVigenciaCOFINS, "Final vigência COFINS", Data},
    {Produto::CSTCOFINS, "CST COFINS"},
    {Produto::CSTDiferenciadaCOFINS, "CST diferenciada COFINS"},
    {Produto::AliquotaIPI, "Alíquota IPI", Numero},
    {Produto::PercReducaoBCIPI, "Perc. redução base cálculo IPI", Numero},
    {Produto::ValidadeReducaoBCIPI, "Validade redução base cálculo IPI", Data},
    {Produto::CodigoPeriodoApuracao, "Código período apuração"},
    {Produto::CodigoTributacaoSaida, "Código tributação saída"},
    {Produto::AliquotaICMS, "Alíquota ICMS", Numero},
    {Produto::AliquotaICMSST, "Alíquota ICMSST", Numero},
    {Produto::PercReducaoBCICMS, "Perc redução base cálculo ICMS", Numero},
    {Produto::CodigoSituacaoTributaria, "Código da situação tributária"},
    {Produto::CodigoCSOSN, "Código CSOSN"},
    {Produto::SituacaoTributaria, "Situação tributária"},
};

// Names may repeat, as "Cancelado" does for the coupon and for an item, so a field is told apart
// by its code and not by its name.
constexpr Campo kCamposCupom[] = {
    {Cupom::NumeroCOO, "Número COO"},
    {Cupom::NumeroCCF, "Número CCF"},
    {Cupom::DataMovimentacao, "Data de Movimentação", Data},
    {Cupom::DataEmissao, "Data de Emissão", Data},
    {Cupom::HoraEmissao, "Hora de Emissão", Hora},
    {Cupom::Origem, "Origem"},
    {Cupom::Cancelado, "Cancelado"},
    {Cupom::MD5Emissor, "MD5 do Emissor"},
    {Cupom::DescontoEspecial, "Desconto Especial", Numero},
    {Cupom::DescontoCondicaoPagto, "Desconto da Condição de Pagamento", Numero},
    {Cupom::AcrescimoCondicaoPagto, "Acréscimos da Condição de Pagamento", Numero},
    {Cupom::TotalDescontoItens, "Total de Desconto dos Itens", Numero},
    {Cupom::TotalAcrescimoItens, "Total de Acréscimos dos Itens", Numero},
    {Cupom::TotalItens, "Total dos Itens", Numero},
    {Cupom::TotalAPagar, "Total a Pagar", Numero},
    {Cupom::TotalRecebido, "Total Recebido", Numero},
    {Cupom::CodigoFilial, "Código da Filial"},
    {Cupom::CNPJFilial, "CNPJ da Filial"},
    {Cupom::NumeroCaixaECF, "Número de Caixa do ECF"},
    {Cupom::CodigoECF, "Código do ECF"},
    {Cupom::NumeroSerialECF, "Número Serial do ECF"},
    {Cupom::CodigoTabPrecoProduto, "Código da Tabela de Preço de Produto"},
    {Cupom::CodigoTabPrecoServico, "Código da Tabela de Preço de Serviço"},
    {Cupom::CodigoVendedor, "Código do Vendedor"},
    {Cupom::CodigoCliente, "Código do Cliente"},
    {Cupom::CpfCnpjCliente, "CPF/CNPJ do Cliente"},
    {Cupom::TipoPessoaCliente, "Tipo de Pessoa do Cliente"},
    {Cupom::ClienteExterior, "Cliente Exterior"},
    {Cupom::NomeCliente, "Nome do Cliente"},
    {Cupom::CodigoCondicaoPagto, "Código da Condição de Pagamento"},
    {Cupom::NomeCondicaoPagto, "Nome da Condição de Pagamento"},
    {Cupom::ItemQuantidade, "Quantidade", Numero},
    {Cupom::ItemValorUnitario, "Valor Unitário", Numero},
    {Cupom::ItemTotal, "Total Item", Numero},
    {Cupom::ItemTotalDesconto, "Total Desconto", Numero},
    {Cupom::ItemTotalAcrescimo, "Total Acréscimo", Numero},
    {Cupom::ItemTotalAproxTributos, "Total Aprox. Tributos", Numero},
    {Cupom::ItemDescontoRateado, "Desconto Rateado", Numero},
    {Cupom::ItemAcrescimoRateado, "Acréscimo Rateado", Numero},
    {Cupom::ItemValorFinal, "Valor Final", Numero},
    {Cupom::ItemAliquota, "Alíquota ICMS/ISS", Numero},
    {Cupom::ItemValorAliquota, "Valor da Alíquota ICMS/ISS", Numero},
    {Cupom::ItemValorIPI, "Valor IPI", Numero},
    {Cupom::ItemValorPIS, "Valor Pis", Numero},
    {Cupom::ItemValorCOFINS, "Valor Cofins", Numero},
    {Cupom::ItemNumero, "Número Item"},
    {Cupom::ItemCodigoTipo, "Código do Tipo de Item"},
    {Cupom::ItemCancelado, "Cancelado"},
    {Cupom::ItemTipoProdutoServico, "Tipo Produto/Serviço"},
    {Cupom::ItemSituacaoTributariaECF, "Situação Tributária ECF"},
    {Cupom::ItemComplemento, "Complemento"},
    {Cupom::ProdutoCodigo, "Código do Produto"},
    {Cupom::ProdutoCodigoReferencia, "Código de Referência do Produto"},
    {Cupom::ProdutoCodigoBarras, "Código Barras do Produto"},
    {Cupom::ProdutoCodigoGTIN, "Código GTIN do Produto"},
    {Cupom::ProdutoNome, "Nome do Produto"},
    {Cupom::ProdutoCodigoNCM, "Código NCM do Produto"},
    {Cupom::ProdutoCodigoGrade1, "Código Grade 1"},
    {Cupom::ProdutoCodigoGrade2, "Código Grade 2"},
    {Cupom::ProdutoCodigoGrade3, "Código Grade 3"},
    {Cupom::ProdutoCodigoUnidadeMedida, "Código da Unidade de Medida"},
    {Cupom::PagamentoCodigo, "Código"},
    {Cupom::PagamentoDescricao, "Descrição"},
    {Cupom::PagamentoIndicadorEntrada, "Indicador Entrada"},
    {Cupom::PagamentoValorEfetivo, "Valor Efetivo", Numero},
    {Cupom::PagamentoValorPago, "Valor Pago", Numero},
    {Cupom::PagamentoTroco, "Troco", Numero},
    {Cupom::PagamentoDataVencimentoParcela, "Data Vencimento Parcela", Data},
};

// Returns a copy of the first row with the code. The copy may outlive the call, since its name
// views a string literal.
Campo Procura(std::span<const Campo> campos, uint32_t codigo) {
    const auto campo = std::ranges::find(campos, codigo, &Campo::codigo);
    return campo != campos.end() ? *campo : Campo{};
}

}  // namespace

// The tests run from the top, and the first that fails gives the refusal and the entry of the
// screen to point at. The separator test comes last, when the layout is known to have fields.
bool CCFTrataDadosExportacao::ValidarGravacao(const CCFDadosExportacao* exportacao) {
    if (Apara(exportacao->GetCodigo()).empty())
        return Recusa(Msg::ExportacaoSemCodigo, CampoTelaExportacao::Codigo);
    if (Apara(exportacao->GetNome()).empty())
        return Recusa(Msg::ExportacaoSemNome, CampoTelaExportacao::Nome);
    // A layout of coupons passes without categories.
    if (exportacao->GetTipoExportacao() == TipoExportacao::Produtos && exportacao->GetQuantidadeCategoria() == 0)
        return Recusa(Msg::ExportacaoSemCategorias, CampoTelaExportacao::Categorias);
    // all_of is true for an empty list, so a fixed-width layout without fields would pass the
    // width test below if it weren't refused here.
    if (exportacao->GetQuantidadeCampo() == 0)
        return Recusa(Msg::ExportacaoSemCampos, CampoTelaExportacao::Campos);
    // Separator 0 means pieces of fixed width, and each field then needs a size other than 0. The
    // size itself is the predicate of all_of: sizes 10, 0 and 5 are refused because of the second
    // field, while with ';' as the separator the same sizes pass.
    const bool larguraFixa = exportacao->GetSeparador() == 0;
    if (larguraFixa && !std::ranges::all_of(exportacao->GetRefListaCampo(), &CCFDadosExportacaoCampo::GetTamanho))
        return Recusa(Msg::CampoExportacaoSemTamanho, CampoTelaExportacao::Tamanho);
    // The message names the separator and the field, so its text is made here and goes through
    // RecusaComTexto; the code of the message is then set on the error separately.
    if (const CCFDadosExportacaoCampo* campo = CampoComSeparador(*exportacao)) {
        RecusaComTexto(TextoCampoComSeparador(*exportacao, *campo), CampoTelaExportacao::Campos);
        Erro()->SetCodigoErro(Msg::SeparadorNoCampoExportacao);
        return false;
    }
    return true;
}

// Walks the fields in the layout's order. The result points into the layout's own list, so it is
// good only while the layout lives and its list is unchanged.
const CCFDadosExportacaoCampo* CCFTrataDadosExportacao::CampoComSeparador(const CCFDadosExportacao& exportacao) {
    const char separador = exportacao.GetSeparador();
    // Past this point the separator isn't 0, so a date or time field whose own separator is 0
    // can't match it below.
    if (separador == 0)
        return nullptr;
    const bool cupom = exportacao.GetTipoExportacao() == TipoExportacao::Cupons;
    for (const CCFDadosExportacaoCampo& campo : exportacao.GetRefListaCampo()) {
        // The cast picks the overload and with it the table, since the layout's type decides
        // whether a field's number belongs to a coupon or to a product. A number that the table
        // lacks comes back as a text and passes both tests.
        const TipoCampoExportacao tipo =
            cupom ? GetTipoCampo(static_cast<Cupom::CamposCupom>(campo.GetCampo()))
                  : GetTipoCampo(static_cast<Produto::CamposProduto>(campo.GetCampo()));
        // All the conditions are needed: with 2 decimals, a comma and ',' as the separator, 12.50
        // is written 12,50 and reads as two pieces. Without decimals there is no comma to write,
        // and with ';' as the separator the comma does no harm.
        const bool virgula = tipo == Numero && campo.GetVirgula() != 0 && campo.GetDecimais() > 0 && separador == ',';
        // A time written 10:30 would break in two when ':' is also the layout's separator.
        const bool dataHora = (tipo == Data || tipo == Hora) && campo.GetSeparadorDataHora() == separador;
        if (virgula || dataHora)
            return &campo;
    }
    return nullptr;
}

// Expects a field that CampoComSeparador has returned for the same layout, so the separator isn't
// 0. The name comes from the table of the layout's type, as the field's type did there.
std::string CCFTrataDadosExportacao::TextoCampoComSeparador(const CCFDadosExportacao& exportacao,
                                                            const CCFDadosExportacaoCampo& campo) {
    const std::string nome =
        exportacao.GetTipoExportacao() == TipoExportacao::Cupons
            ? GetNomeCampo(static_cast<Cupom::CamposCupom>(campo.GetCampo()))
            : GetNomeCampo(static_cast<Produto::CamposProduto>(campo.GetCampo()));
    // The message's text takes the separator first, made into a string of one character, and the
    // field's name second.
    return Formata(LeTextoMensagem(Msg::SeparadorNoCampoExportacao), std::string(1, exportacao.GetSeparador()), nome);
}

// Fills both lists afresh: the chosen fields are a copy of the layout's, with their settings, and
// the available ones are the table's rows whose code isn't among them. `cupom` alone selects the
// table; the layout's own type isn't read.
void CCFTrataDadosExportacao::GetListasCampos(const CCFDadosExportacao* exportacao,
                                              CCFArray<CCFDadosExportacaoCampo>* disponiveis,
                                              CCFArray<CCFDadosExportacaoCampo>* escolhidos, bool cupom) {
    *escolhidos = exportacao->GetRefListaCampo();
    disponiveis->RemoveAll();
    // The two tables have different lengths and so different types; the explicit span gives both
    // branches of the conditional one type.
    for (const Campo& campo : cupom ? std::span<const Campo>(kCamposCupom) : kCamposProduto) {
        // The chosen list is searched again for each row, which is cheap at a few dozen fields.
        if (std::ranges::count(*escolhidos, campo.codigo, &CCFDadosExportacaoCampo::GetCampo) != 0)
            continue;
        // An available field has just its code; the rest keeps the defaults of a new record.
        CCFDadosExportacaoCampo disponivel;
        disponivel.SetCampo(campo.codigo);
        disponiveis->Adiciona(disponivel);
    }
}

// The parameter's enum is what sends the search to the products' table; the same number passed as
// a CamposCupom is looked up among the coupon's fields.
std::string CCFTrataDadosExportacao::GetNomeCampo(Produto::CamposProduto campo) {
    return std::string(Procura(kCamposProduto, campo).nome);
}

std::string CCFTrataDadosExportacao::GetNomeCampo(Cupom::CamposCupom campo) {
    return std::string(Procura(kCamposCupom, campo).nome);
}

TipoCampoExportacao CCFTrataDadosExportacao::GetTipoCampo(Produto::CamposProduto campo) {
    return Procura(kCamposProduto, campo).tipo;
}

TipoCampoExportacao CCFTrataDadosExportacao::GetTipoCampo(Cupom::CamposCupom campo) {
    return Procura(kCamposCupom, campo).tipo;
}
