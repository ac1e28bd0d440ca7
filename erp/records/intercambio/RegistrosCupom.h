/*
 * Lays out fiscal coupons as a tree of raw records. A list holds the coupons; a coupon has items,
 * payments and customer data, an item its lots, a payment its installments and forms, and a form
 * its TEF and cheque records. Every pointer has a count in the same record, and the Blocos
 * specializations at the end pair the two, so that generic code such as LiberaBlocosERP can walk
 * the tree. The assertions hold the layouts still, because the ERP reads the same bytes. A filter
 * and a list of keys serve to pick coupons.
 */
#pragma once

// A fiscal coupon as the ERP receives it. The ERP answers in the Integrado bytes.

#include "erp/records/intercambio/RegistrosIntegracao.h"

// Carries no quantity: the amount sold stands in the item's Quantidade.
struct REG_DF_CUPOM_ITEM_LOTE_V09 {
    CURRENCY PIUnitario;
    uint32_t PonteiroControleFCI;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    char Reservado[34];
};
static_assert(sizeof(REG_DF_CUPOM_ITEM_LOTE_V09) == 64);

struct REG_DF_CUPOM_ITEM_V09 {
    CURRENCY Quantidade;
    CURRENCY VlrUnitario;
    CURRENCY VlrUnitarioIPI;
    CURRENCY VlrDescontoUnitario;
    CURRENCY VlrAcrescimoUnitario;
    CURRENCY VlrTotalItem;
    CURRENCY VlrTotalIPI;
    CURRENCY VlrTotalDesconto;
    CURRENCY VlrTotalAcrescimo;
    CURRENCY VlrDescontoRateio;
    CURRENCY VlrAcrescimoRateio;
    CURRENCY VlrFinalItem;
    CURRENCY Aliquota;
    CURRENCY VlrAliquota;
    CURRENCY VlrIPI;
    CURRENCY VlrPis;
    CURRENCY VlrCofins;
    CURRENCY FatorIncidenciaPis;
    CURRENCY FatorIncidenciaCofins;
    CURRENCY FatorIncidenciaDiferidaPis;
    CURRENCY FatorIncidenciaDiferidaCofins;
    uint32_t NumeroItem;
    uint32_t QtdBytesComplemento;
    uint32_t PonteiroProdutoServico;
    GradeERP Grade;
    // The grid before it ends at offset 186; two bytes bring PonteiroKit to 188, a multiple of 4.
    char Reservado1[2];
    uint32_t PonteiroKit;
    GradeERP GradeKit;
    char Reservado2[2];
    uint32_t PonteiroNaturezaReceita;
    uint32_t PonteiroContaContabilSPED;
    uint16_t CodigoTipoItem;
    uint16_t PonteiroCFOP;
    uint16_t CSTPIS;
    uint16_t CstDiferidaPis;
    uint16_t CSTCOFINS;
    uint16_t CstDiferidaCofins;
    char CodigoAliquota[6];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    char CodigoTributacaoSaidaIPI[4];
    char CodigoCFOP[8];
    uint8_t TipoAliquota;
    uint8_t Cancelado;
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorIAT;
    uint8_t SituacaoTributaria;
    // One byte, so an item has at most 255 lots. AlocaListaERP throws for 256, which would
    // otherwise be stored as 0.
    uint8_t QuantidadeLotes;
    uint8_t PonteiroSituacaoTributaria;
    uint8_t PonteiroCSOSN;
    // The coupon has a byte of the same name, so the answer about stock exists at two levels.
    uint8_t IntegradoEstoque;
    char Reservado3[32];
    REG_DF_CUPOM_ITEM_LOTE_V09* ListaLotes;
    char* Complemento;
};
// The size alone would still hold if two neighbouring bytes changed places; the offset catches
// such a move of the byte in which the ERP answers.
static_assert(sizeof(REG_DF_CUPOM_ITEM_V09) == 304 && offsetof(REG_DF_CUPOM_ITEM_V09, IntegradoEstoque) == 255);

struct REG_DF_CUPOM_PARCELA_V09 {
    CURRENCY VlrParcela;
    uint32_t DataVencimento;
    char Reservado[4];
};
static_assert(sizeof(REG_DF_CUPOM_PARCELA_V09) == 16);

struct REG_DF_CUPOM_INDICE_PARCELA_PAGTO_V09 {
    CURRENCY VlrRecebidoParcela;
    // An installment is meant by index, not by address, so one form can cover several
    // installments, each with its own amount received.
    uint32_t IndiceParcela;
    char Reservado[4];
};
static_assert(sizeof(REG_DF_CUPOM_INDICE_PARCELA_PAGTO_V09) == 16);

struct REG_DF_CUPOM_TEF_V09 {
    CURRENCY ValorTotal;
    CURRENCY ValorOriginal;
    CURRENCY ValorTroco;
    CURRENCY ValorDesconto;
    uint32_t DataComprovante;
    uint32_t HoraComprovante;
    uint32_t DataPreDatado;
    char RedeAdquirente[10];
    char NSU[14];
    char CodigoAutenticacao[22];
    char CodigoAutorizacao[8];
    char CodigoControle[32];
    char NomeCartaoAdministradora[14];
    uint8_t QuantidadeParcelas;
    uint8_t Comando;
    uint8_t TipoTransacao;
    uint8_t TipoFinanciamento;
    uint8_t SituacaoTEF;
    char Reservado[27];
};
// All the texts are inline, so this record owns no blocks. The fields end at 149 and 27 reserved
// bytes make 176, a multiple of 8.
static_assert(sizeof(REG_DF_CUPOM_TEF_V09) == 176 && offsetof(REG_DF_CUPOM_TEF_V09, SituacaoTEF) == 148);

struct REG_DF_CUPOM_CHEQUE_V09 {
    CURRENCY VlrRecebido;
    uint32_t NumeroSerie;
    // Each QtdBytes count measures one of the texts behind the pointers at the end. The names
    // match only in part: QtdBytesTitular goes with NomeTitular, QtdBytesFavorecido with
    // NomeFavorecido.
    uint32_t QtdBytesMensagem;
    uint32_t QtdBytesTitular;
    uint32_t QtdBytesFavorecido;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    uint16_t DDDTelefone;
    char CodigoBanco[4];
    char NumeroAgencia[22];
    char NumeroConta[22];
    char NumeroCheque[22];
    char CpfCnpj[20];
    char Telefone[14];
    char DigitoAgencia[4];
    char DigitoConta[4];
    uint8_t TipoPessoa;
    char Reservado[21];
    char* Mensagem;
    char* NomeTitular;
    char* NomeFavorecido;
};
static_assert(sizeof(REG_DF_CUPOM_CHEQUE_V09) == 192 && offsetof(REG_DF_CUPOM_CHEQUE_V09, TipoPessoa) == 146);

struct REG_DF_CUPOM_FORMA_PAGAMENTO_V09 {
    CURRENCY VlrAPagar;
    CURRENCY VlrPago;
    uint32_t PonteiroFormaPagto;
    uint32_t QuantidadeIndices;
    uint32_t QuantidadeTEF;
    uint8_t TipoPagamento;
    // Narrower than the other two counts: at most 255 cheques, while indices and TEF records are
    // counted in 32 bits.
    uint8_t QuantidadeCheques;
    uint8_t IndicadorEntrada;
    uint8_t PagamentoCancelado;
    char Reservado[16];
    REG_DF_CUPOM_INDICE_PARCELA_PAGTO_V09* ListaIndices;
    REG_DF_CUPOM_TEF_V09* ListaTEF;
    REG_DF_CUPOM_CHEQUE_V09* ListaCheques;
};
static_assert(sizeof(REG_DF_CUPOM_FORMA_PAGAMENTO_V09) == 72);

struct REG_DF_CUPOM_PAGAMENTO_V09 {
    CURRENCY VlrDescontoCondPagamento;
    CURRENCY VlrAcrescimoCondPagamento;
    uint32_t PonteiroCondicaoPagto;
    uint32_t QuantidadeParcelas;
    uint32_t QuantidadeFormas;
    // The fields end at 28; twelve bytes bring the two pointers to 40, a multiple of 8.
    char Reservado[12];
    REG_DF_CUPOM_PARCELA_V09* ListaParcelas;
    REG_DF_CUPOM_FORMA_PAGAMENTO_V09* ListaFormas;
};
static_assert(sizeof(REG_DF_CUPOM_PAGAMENTO_V09) == 56);

// Customer data written out in full, beside the key in the coupon's PonteiroCliente. The coupon
// holds it as a list with a one-byte count, so it can be absent: count 0 and no block.
struct REG_DF_CUPOM_DADOS_CLIENTE_V09 {
    uint32_t QtdBytesNome;
    uint32_t QtdBytesEndereco;
    uint32_t QtdBytesBairro;
    uint32_t QtdBytesComplemento;
    uint32_t QtdBytesMunicipio;
    uint32_t Numero;
    char CpfCnpj[20];
    char UF[4];
    uint8_t TipoPessoa;
    uint8_t Exterior;
    char Reservado[14];
    char* Nome;
    char* Endereco;
    char* Bairro;
    char* Complemento;
    char* Municipio;
};
static_assert(sizeof(REG_DF_CUPOM_DADOS_CLIENTE_V09) == 104);

struct REG_DF_CUPOM_V09 {
    REG_DF_ORIGEM_INTEGRACAO Origem;
    // The origin before it ends at offset 12; four bytes bring the amounts to 16, a multiple of 8.
    char Reservado1[4];
    CURRENCY VlrDescontoEspecial;
    CURRENCY VlrDescontoCondicaoPgto;
    CURRENCY VlrAcrescimosCondicaoPagto;
    CURRENCY VlrTotalDescontosItens;
    CURRENCY VlrTotalAcrescimosItens;
    CURRENCY VlrTotalItens;
    CURRENCY VlrTotalAPagar;
    CURRENCY VlrTotalRecebido;
    uint64_t ChaveCompostaCupomFiscal;
    uint64_t ChaveCompostaIntegracao;
    int64_t NumeroSequencialPVDAV;
    // Position 5 and serial month 300 give 5 * 4096 + 300 = 20780; shifting right by 12 gives back
    // 5, and the low 12 bits give 300. The month must stay below 4096 and the position below
    // 1048576, or the parts would overlap or lose bits.
    uint32_t ReferenciaPVDAV;  // position << 12 | serial month
    uint32_t QuemGerouPVDAV;   // the same of the ERP document that the pre-sale came from
    // Together with DataPosicao, the pair that REG_DF_PONTEIRO_CUPOM_FISCAL_V08 carries and that
    // the filter also accepts.
    uint32_t Posicao;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t PonteiroECF;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t QtdBytesMensagem;
    uint32_t QtdBytesMD5Emissor;
    uint32_t QuantidadeItens;
    uint32_t QuantidadePagamentos;
    uint32_t DataPosicao;
    uint32_t DataMovimentacao;
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint16_t PonteiroFilial;
    uint8_t ModuloQuemGerouPVDAV;
    uint8_t TipoOrigem;
    uint8_t QuantidadeDadosCliente;
    uint8_t Cancelado;  // also for a coupon that became an NFC-e
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    char Reservado2[20];
    REG_DF_CUPOM_ITEM_V09* ListaItens;
    REG_DF_CUPOM_PAGAMENTO_V09* ListaPagamentos;
    REG_DF_CUPOM_DADOS_CLIENTE_V09* ListaDadosCliente;
    char* Mensagem;
    char* MD5Emissor;
};
static_assert(sizeof(REG_DF_CUPOM_V09) == 248 && offsetof(REG_DF_CUPOM_V09, IntegradoEstoque) == 187);

// The root of the tree. Given this record, LiberaBlocosERP goes down through coupons, payments and
// forms to the cheque texts, and deletes an array only after the blocks of its elements.
struct REG_DF_LISTA_CUPOM_V09 {
    uint32_t Quantidade;
    uint8_t IntegracaoEstoque;
    uint8_t IntegracaoFinanceiro;
    char Reservado[10];
    REG_DF_CUPOM_V09* Lista;
};
static_assert(sizeof(REG_DF_LISTA_CUPOM_V09) == 24);

// Zero does not restrict.
struct REG_DF_FILTRO_CUPOM_V08 {
    uint32_t Posicao;
    uint32_t DataPosicao;
    // A range: a zero at either end leaves that end open. The date pairs below work the same way.
    uint32_t NumeroCOOInicial;
    uint32_t NumeroCOOFinal;
    uint32_t PonteiroECF;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    // 32 bits wide here but 16 in the coupon, so a key copied from here to there must fit in 16
    // bits.
    uint32_t PonteiroFilial;
    uint32_t PonteiroServico;
    uint32_t PonteiroProduto;
    uint32_t DataEmissaoInicial;
    uint32_t DataEmissaoFinal;
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    GradeERP Grade;
    char Reservado[2];
    uint8_t TipoOrigem;
    uint8_t Situacao;
};
// Only the offset is fixed. At natural alignment the fields end at 66 and the size is rounded up
// to 68, because the keys need a multiple of 4.
static_assert(offsetof(REG_DF_FILTRO_CUPOM_V08, Situacao) == 65);

struct REG_DF_PONTEIRO_CUPOM_FISCAL_V08 {
    uint32_t Posicao;
    uint32_t DataPosicao;
};

struct REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08 {
    uint32_t Quantidade;
    char Reservado1[4];
    // At offset 8 here but at 16 in the coupon list, where the reserved bytes come before the
    // pointer; the two list records are not interchangeable.
    REG_DF_PONTEIRO_CUPOM_FISCAL_V08* Lista;
    char Reservado2[8];
};
static_assert(sizeof(REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08) == 24);

// The language requires each specialization to be declared before the first use that would
// instantiate Blocos for that record, so code that walks these records must include this header
// first.
template <>
struct Blocos<REG_DF_CUPOM_ITEM_V09> {
    using R = REG_DF_CUPOM_ITEM_V09;
    // The lots are records and the complement is plain characters; LiberaBlocosERP looks inside
    // elements only when they are of class type, so it deletes the text without visiting it.
    static constexpr std::tuple lista{Filhos{&R::QuantidadeLotes, &R::ListaLotes},
                                      Texto{&R::QtdBytesComplemento, &R::Complemento}};
};

template <>
struct Blocos<REG_DF_CUPOM_CHEQUE_V09> {
    using R = REG_DF_CUPOM_CHEQUE_V09;
    static constexpr std::tuple lista{Texto{&R::QtdBytesMensagem, &R::Mensagem},
                                      Texto{&R::QtdBytesTitular, &R::NomeTitular},
                                      Texto{&R::QtdBytesFavorecido, &R::NomeFavorecido}};
};

template <>
struct Blocos<REG_DF_CUPOM_FORMA_PAGAMENTO_V09> {
    using R = REG_DF_CUPOM_FORMA_PAGAMENTO_V09;
    // The counts differ in width, two of 32 bits and one of 8, so code that walks the tuple must
    // take each count's type from its own pair.
    static constexpr std::tuple lista{Filhos{&R::QuantidadeIndices, &R::ListaIndices},
                                      Filhos{&R::QuantidadeTEF, &R::ListaTEF},
                                      Filhos{&R::QuantidadeCheques, &R::ListaCheques}};
};

template <>
struct Blocos<REG_DF_CUPOM_PAGAMENTO_V09> {
    using R = REG_DF_CUPOM_PAGAMENTO_V09;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeParcelas, &R::ListaParcelas},
                                      Filhos{&R::QuantidadeFormas, &R::ListaFormas}};
};

template <>
struct Blocos<REG_DF_CUPOM_DADOS_CLIENTE_V09> {
    using R = REG_DF_CUPOM_DADOS_CLIENTE_V09;
    // With DefineTextoERP, a five-letter name gets a count of 6 and an empty one a count of 0 with
    // a null pointer.
    static constexpr std::tuple lista{Texto{&R::QtdBytesNome, &R::Nome}, Texto{&R::QtdBytesEndereco, &R::Endereco},
                                      Texto{&R::QtdBytesBairro, &R::Bairro},
                                      Texto{&R::QtdBytesComplemento, &R::Complemento},
                                      Texto{&R::QtdBytesMunicipio, &R::Municipio}};
};

template <>
struct Blocos<REG_DF_CUPOM_V09> {
    using R = REG_DF_CUPOM_V09;
    // Names only the first level: items, payments and customer data describe their own blocks
    // above.
    static constexpr std::tuple lista{
        Filhos{&R::QuantidadeItens, &R::ListaItens}, Filhos{&R::QuantidadePagamentos, &R::ListaPagamentos},
        Filhos{&R::QuantidadeDadosCliente, &R::ListaDadosCliente}, Texto{&R::QtdBytesMensagem, &R::Mensagem},
        Texto{&R::QtdBytesMD5Emissor, &R::MD5Emissor}};
};

template <>
struct Blocos<REG_DF_LISTA_CUPOM_V09> : BlocosDeListaERP<REG_DF_LISTA_CUPOM_V09> {};

// The keys hold no pointers, so the array itself is the only block.
template <>
struct Blocos<REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08> : BlocosDeListaERP<REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08> {};
