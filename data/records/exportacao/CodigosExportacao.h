#pragma once

#include <cstdint>

// What an export file lists.
namespace TipoExportacao {
enum : uint8_t { Produtos = 0, Cupons = 1 };
}

// The order of the parts of an exported date or time. Any other value writes nothing.
namespace FormatoDataHoraExportacao {
enum : uint8_t {
    DDMMAA = 0,
    AAMMDD = 1,
    DDMMAAAA = 2,
    AAAAMMDD = 3,
    HHMM = 4,
    HHMMSS = 5,
};
}

// The fields that a product layout can have. The numbers are stored.
namespace CampoExportacaoProduto {
enum CamposProduto : uint32_t {
    ValorUnitario = 0,
    DescontoSugerido = 1,
    CodigoTIPI = 2,
    CodigoProduto = 3,
    CodigoReferencia = 4,
    CodigoBarras = 5,
    CodigoGTIN = 6,
    NomeProduto = 7,
    CodigoNCM = 8,
    IndicadorPPT = 9,
    IndicadorIAT = 10,
    FatorIncidenciaPIS = 11,
    AliquotaDiferenciadaPIS = 12,
    AliquotaPIS = 13,
    InicioVigenciaPIS = 14,
    FinalVigenciaPIS = 15,
    CSTPIS = 16,
    CSTDiferenciadaPIS = 17,
    FatorIncidenciaCOFINS = 18,
    AliquotaDiferenciadaCOFINS = 19,
    AliquotaCOFINS = 20,
    InicioVigenciaCOFINS = 21,
    FinalVigenciaCOFINS = 22,
    CSTCOFINS = 23,
    CSTDiferenciadaCOFINS = 24,
    AliquotaIPI = 25,
    PercReducaoBCIPI = 26,
    ValidadeReducaoBCIPI = 27,
    CodigoPeriodoApuracao = 28,
    CodigoTributacaoSaida = 29,
    AliquotaICMS = 30,
    AliquotaICMSST = 31,
    PercReducaoBCICMS = 32,
    CodigoSituacaoTributaria = 33,
    CodigoCSOSN = 34,
    SituacaoTributaria = 35,
};
}

// The fields that a coupon layout can have. The numbers are stored.
namespace CampoExportacaoCupom {
enum CamposCupom : uint32_t {
    // The coupon
    NumeroCOO = 0,
    NumeroCCF = 1,
    DataMovimentacao = 2,
    DataEmissao = 3,
    HoraEmissao = 4,
    Origem = 5,
    Cancelado = 6,
    MD5Emissor = 7,
    DescontoEspecial = 8,
    DescontoCondicaoPagto = 9,
    AcrescimoCondicaoPagto = 10,
    TotalDescontoItens = 11,
    TotalAcrescimoItens = 12,
    TotalItens = 13,
    TotalAPagar = 14,
    TotalRecebido = 15,
    CodigoFilial = 16,
    CNPJFilial = 17,
    NumeroCaixaECF = 18,
    CodigoECF = 19,
    NumeroSerialECF = 20,
    CodigoTabPrecoProduto = 21,
    CodigoTabPrecoServico = 22,
    CodigoVendedor = 23,
    CodigoCliente = 24,
    CpfCnpjCliente = 25,
    TipoPessoaCliente = 26,
    ClienteExterior = 27,
    NomeCliente = 28,
    CodigoCondicaoPagto = 29,
    NomeCondicaoPagto = 30,
    // An item
    ItemQuantidade = 31,
    ItemValorUnitario = 32,
    ItemTotal = 33,
    ItemTotalDesconto = 34,
    ItemTotalAcrescimo = 35,
    ItemTotalAproxTributos = 36,
    ItemDescontoRateado = 37,
    ItemAcrescimoRateado = 38,
    ItemValorFinal = 39,
    ItemAliquota = 40,
    ItemValorAliquota = 41,
    ItemValorIPI = 42,
    ItemValorPIS = 43,
    ItemValorCOFINS = 44,
    ItemNumero = 45,
    ItemCodigoTipo = 46,
    ItemCancelado = 47,
    ItemTipoProdutoServico = 48,
    ItemSituacaoTributariaECF = 49,
    ItemComplemento = 50,
    // The item's product
    ProdutoCodigo = 51,
    ProdutoCodigoReferencia = 52,
    ProdutoCodigoBarras = 53,
    ProdutoCodigoGTIN = 54,
    ProdutoNome = 55,
    ProdutoCodigoNCM = 56,
    ProdutoCodigoGrade1 = 57,
    ProdutoCodigoGrade2 = 58,
    ProdutoCodigoGrade3 = 59,
    ProdutoCodigoUnidadeMedida = 60,
    // A payment
    PagamentoCodigo = 61,
    PagamentoDescricao = 62,
    PagamentoIndicadorEntrada = 63,
    PagamentoValorEfetivo = 64,
    PagamentoValorPago = 65,
    PagamentoTroco = 66,
    PagamentoDataVencimentoParcela = 67,
};
}
