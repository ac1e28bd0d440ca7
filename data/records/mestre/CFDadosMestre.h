/*
 * Holds the store-wide settings as one fixed record of 520 bytes, with a data class that gives
 * access to it by name. The settings cover limits, default registers, the viewing period, import
 * times, the automatic update, the behaviour of the sales screens and the layout of scale
 * barcodes. Nothing here checks or combines the values: several fields mean something only
 * together with another, such as a limit with its unit or a date with its time. The record has no
 * pointers, so it is complete in itself and needs no Blocos.
 */
#pragma once

#include "base/CFDadosReg.h"
#include "data/records/mestre/CFDadosLimiteDesconto.h"
#include "data/records/mestre/FlagCadastro.h"

// The field that has the focus when the payment screen of a coupon opens.
namespace CampoInicialPagamento {
// A zeroed record opens the payment screen on DescontoEspecial, as that is value 0.
enum : uint8_t { DescontoEspecial = 0, CondicaoPagto = 1, FormaPagto = 2, Recebimento = 3 };
}

// How the product code inside a scale barcode is looked up; any value but SemZerosEsquerda keeps the zeros.
namespace TipoCodProdCodigoBarras {
// With a code part of 000123, SemZerosEsquerda looks up 123 and any other value looks up 000123.
enum : uint8_t { SemZerosEsquerda = 0, ComZerosEsquerda = 1 };
}

// What the number after the product code of a scale barcode is.
namespace TipoInformacaoCodigoBarras {
// The number's decimals are implied: 01250 is a price of 12.50 with two decimals, or a quantity of
// 1.250 with three.
enum : uint8_t { Quantidade = 0, Preco = 1 };
}

#pragma pack(push, 4)

// The store-wide settings of a company. A branch may override some (see _REG_CF_MESTRE_FILIALPS); it is for the
// reader to choose between the two. ulDataAtualizacao* and ulHoraAtualizacao* tell each register's last import.
//
// A scale barcode is szIdentificadorCodigoBarras, the product code, the information and the check digits, each of
// the length that its ucQtd*CodigoBarras gives.
struct _REG_CF_MESTREPS {
    uint32_t ulCodigoCliente;        // the maker's number for the customer, kept by the maker in the stored record
    // The three CURRENCY fields start at offsets 4, 12 and 20, which the packing of 4 allows. With
    // 8-byte alignment the first would move to offset 8 and the size would no longer be 520. Any
    // ucTipoLimiteDesconto but Valor makes this limit a percentage: 10.00 is an amount with type
    // 1, and 10 per cent with type 2 or 0.
    CURRENCY vLimiteDesconto;        // in the unit of ucTipoLimiteDesconto
    // Cash and cheques count together: with a limit of 500.00, a till of 300.00 in cash and 250.00
    // in cheques is above it, while exactly 500.00 is not.
    CURRENCY vLimiteParaSangria;     // cash and cheques in the till above which a withdrawal is asked for; 0: no check
    CURRENCY vLimiteQuantidadeItem;  // 0: no limit
    uint32_t ulDataInicioHorarioVerao;
    uint32_t ulDataTerminoHorarioVerao;
    // The ulPonteiro fields are 32-bit numbers that refer to entries of other registers, not
    // memory addresses, so they can be stored and sent between machines.
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroCondPagtoCancelamentoPV;  // with the next, pays the automatic cancellation of pending pre-sales
    uint32_t ulPonteiroFormaPagtoCancelamentoPV;
    uint32_t ulPonteiroMensagemRodape;
    uint32_t ulPonteiroMensagemNotaPromissoria;
    // Has no accessor in the class. It must stay, because removing it would move every field after
    // it by 4 bytes.
    uint32_t ulReservado2;
    // With the year in front, comparing two values as plain integers also orders the months across
    // the end of a year. Zero has to be tested first, as it means no limit and not the earliest
    // month. A summary filter without dates stops at the viewing period; FiltroTodosMapasECF
    // passes the dates 1 and UINT32_MAX to look past it.
    uint32_t ulMesAnoVisualizacaoInicial;  // yyyymm; 0: open
    uint32_t ulMesAnoVisualizacaoFinal;    // yyyymm; 0: open
    // From here to the equipment register, date and time come in pairs that form one moment. To
    // find the later of two imports, compare the dates first and the times only when the dates are
    // equal.
    uint32_t ulDataAtualizacaoUsuario;
    uint32_t ulHoraAtualizacaoUsuario;
    uint32_t ulDataAtualizacaoFiliais;
    uint32_t ulHoraAtualizacaoFiliais;
    uint32_t ulDataAtualizacaoClientes;
    uint32_t ulHoraAtualizacaoClientes;
    uint32_t ulDataAtualizacaoVendedores;
    uint32_t ulHoraAtualizacaoVendedores;
    uint32_t ulDataAtualizacaoFormasPagamento;
    uint32_t ulHoraAtualizacaoFormasPagamento;
    uint32_t ulDataAtualizacaoCondicoesPagamento;
    uint32_t ulHoraAtualizacaoCondicoesPagamento;
    uint32_t ulDataAtualizacaoMensagens;
    uint32_t ulHoraAtualizacaoMensagens;
    uint32_t ulDataAtualizacaoTabPrecos;
    uint32_t ulHoraAtualizacaoTabPrecos;
    uint32_t ulDataAtualizacaoUnidadesMedida;
    uint32_t ulHoraAtualizacaoUnidadesMedida;
    uint32_t ulDataAtualizacaoProdutosServicos;
    uint32_t ulHoraAtualizacaoProdutosServicos;
    uint32_t ulDataAtualizacaoEstoqueProdutos;
    uint32_t ulHoraAtualizacaoEstoqueProdutos;
    uint32_t ulDataAtualizacaoEmissoresECF;
    uint32_t ulHoraAtualizacaoEmissoresECF;
    uint32_t ulDataAtualizacaoEquipamentos;
    uint32_t ulHoraAtualizacaoEquipamentos;
    // A set of bits, so one value can choose several registers. Test it with a bitwise and, not
    // for equality.
    uint32_t ulFlagAtualizacaoAutomaticaTalvo;        // FlagCadastro bits
    uint32_t ulDataUltimaAtualizacaoAutomaticaTalvo;  // set by the service alone, as is its time
    uint32_t ulHoraUltimaAtualizacaoAutomaticaTalvo;
    // In 16 bits the longest interval is 65535 minutes, a little over 45 days.
    uint16_t usMinutosEntreAtualizaAutomaticaTalvo;
    uint8_t ucHabilitaAtualizacaoAutomaticaTalvo;
    uint8_t ucAdereHorarioVerao;
    uint8_t ucPermiteTrocaTabPreco;
    uint8_t ucPermiteMultiplasTabelasPreco;
    uint8_t ucCampoInicializacaoTelaPagamentoCupom;  // CampoInicialPagamento
    uint8_t ucCupomFiscalConfirmarFinalizacaoPagto;
    uint8_t ucTipoLimiteDesconto;  // TipoLimiteDesconto
    uint8_t ucPermiteDescontoItemServico;
    // Pre-sale, DAV and fiscal coupon have switches of their own, told apart by the prefix, even
    // where the question is the same: asking for the seller is set in three separate bytes. A
    // change to one kind of document does not reach the others.
    uint8_t ucPreVendaInformarCliente;
    uint8_t ucPreVendaInformarVendedor;
    // Separate from the blocking switch below, so a warning can be on without refusing the sale.
    uint8_t ucPreVendaAvisarSaldoNegativo;
    uint8_t ucPreVendaBloquearEstoqueInsuficiente;
    uint8_t ucPreVendaHabilitarUsoLocalEstoque;
    uint8_t ucPreVendaVenderAoInformarProdServ;
    uint8_t ucPreVendaUtilizarFichaCtrlCaixa;
    // The four values together give the search order: GTIN 0, barcode 1, code 2 and reference 3
    // put the GTIN first and the reference last. The order is complete only when the four values
    // differ.
    uint8_t ucValorPesquisaProdutoCodigo;  // this and the next three: place in the product search, 0 (first) to 3
    uint8_t ucValorPesquisaProdutoReferencia;
    uint8_t ucValorPesquisaProdutoCodigoBarras;
    uint8_t ucValorPesquisaProdutoCodigoGTIN;
    uint8_t ucDAVInformarClienteCadastrado;
    uint8_t ucDAVInformarVendedor;
    uint8_t ucCupomFiscalConfirmarAbertura;
    uint8_t ucCupomFiscalInformarCliente;
    uint8_t ucCupomFiscalInformarVendedor;
    uint8_t ucCupomFiscalAvisarSaldoNegativo;
    uint8_t ucCupomFiscalBloquearEstoqueInsuficiente;
    uint8_t ucCupomFiscalExigirNomeCliente;
    uint8_t ucCupomFiscalSolicitarCpfCnpj;
    uint8_t ucCupomFiscalHabilitarDescontoUnitario;
    uint8_t ucCupomFiscalVenderAoInformarProdServ;
    uint8_t ucCupomFiscalHabilitarFocoQuantidade;
    uint8_t ucCupomFiscalHabilitarUsoLocalEstoque;
    uint8_t ucCupomFiscalSugerirVendedorUsuario;
    // Travels only in the record passed between programs, so do not expect a value set here to be
    // there when the settings are read again.
    uint8_t ucConversaoRealizada;  // not stored
    uint8_t ucSugerirDescontoPorcentagem;
    uint8_t ucUtilizaBalanca;  // scale barcodes are recognised
    // The lengths cut the barcode from left to right after the identifier. With identifier 2 and
    // lengths 6, 5 and 1, the barcode 2000123012506 splits into 2, 000123, 01250 and 6. Without
    // leading zeros the product is 123, and with two decimals the information is 12.50. The
    // identifier and the three lengths must add up to the whole barcode, here 1 + 6 + 5 + 1 = 13.
    uint8_t ucQtdCodProdCodigoBarras;
    uint8_t ucQtdInformacaoCodigoBarras;
    uint8_t ucQtdVerificadorCodigoBarras;
    // Says only where the decimal point falls within the information; it adds no digits to the
    // barcode's length.
    uint8_t ucQtdDecimaisCodigoBarras;     // implied decimals of the information
    uint8_t ucTipoCodProdCodigoBarras;     // TipoCodProdCodigoBarras
    uint8_t ucTipoInformacaoCodigoBarras;  // TipoInformacaoCodigoBarras
    // The array has room for more than is kept, so a text of 13 characters fits here but loses its
    // last two when stored.
    char szDescricaoCabecalhoDAV[14];      // 11 characters are stored
    // An identifier of four characters fits here but would be stored without its last one, and
    // barcodes would then be split one place too early. Keep it to three.
    char szIdentificadorCodigoBarras[6];   // 3 characters are stored
    // Room for new settings. The fields before it take 260 bytes, so a new field has to be taken
    // out of this array, at its start, for the existing offsets and the total of 520 to stay.
    char cFiller[260];
};
static_assert(sizeof(_REG_CF_MESTREPS) == 520);

#pragma pack(pop)

// Gives the settings an accessor by name, except ulReservado2 and cFiller, which have none. The
// customer number has a handwritten getter in place of a CF_CAMPO, so that the class offers no
// named way to change it.
class CCFDadosMestre : public CCFDadosReg<_REG_CF_MESTREPS> {
public:
    // Read only: no write of the settings changes it.
    uint32_t GetCodigoCliente() const { return GetDados().ulCodigoCliente; }
    // The accessor's name comes first and the record's field second. Long runs of fields share one
    // type, so a line that names the wrong field still compiles and quietly gives access to
    // another setting.
    CF_CAMPO(LimiteDesconto, vLimiteDesconto)
    CF_CAMPO(LimiteParaSangria, vLimiteParaSangria)
    CF_CAMPO(LimiteQuantidadeItem, vLimiteQuantidadeItem)
    CF_CAMPO(DataInicioHorarioVerao, ulDataInicioHorarioVerao)
    CF_CAMPO(DataTerminoHorarioVerao, ulDataTerminoHorarioVerao)
    CF_CAMPO(PonteiroTabPrecoProduto, ulPonteiroTabPrecoProduto)
    CF_CAMPO(PonteiroTabPrecoServico, ulPonteiroTabPrecoServico)
    CF_CAMPO(PonteiroCondicaoPagto, ulPonteiroCondicaoPagto)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
    CF_CAMPO(PonteiroCondPagtoCancelamentoPV, ulPonteiroCondPagtoCancelamentoPV)
    CF_CAMPO(PonteiroFormaPagtoCancelamentoPV, ulPonteiroFormaPagtoCancelamentoPV)
    CF_CAMPO(PonteiroMensagemRodape, ulPonteiroMensagemRodape)
    CF_CAMPO(PonteiroMensagemNotaPromissoria, ulPonteiroMensagemNotaPromissoria)
    CF_CAMPO(MesAnoVisualizacaoInicial, ulMesAnoVisualizacaoInicial)
    CF_CAMPO(MesAnoVisualizacaoFinal, ulMesAnoVisualizacaoFinal)
    CF_CAMPO(DataAtualizacaoUsuario, ulDataAtualizacaoUsuario)
    CF_CAMPO(HoraAtualizacaoUsuario, ulHoraAtualizacaoUsuario)
    CF_CAMPO(DataAtualizacaoFiliais, ulDataAtualizacaoFiliais)
    CF_CAMPO(HoraAtualizacaoFiliais, ulHoraAtualizacaoFiliais)
    CF_CAMPO(DataAtualizacaoClientes, ulDataAtualizacaoClientes)
    CF_CAMPO(HoraAtualizacaoClientes, ulHoraAtualizacaoClientes)
    CF_CAMPO(DataAtualizacaoVendedores, ulDataAtualizacaoVendedores)
    CF_CAMPO(HoraAtualizacaoVendedores, ulHoraAtualizacaoVendedores)
    CF_CAMPO(DataAtualizacaoFormasPagamento, ulDataAtualizacaoFormasPagamento)
    CF_CAMPO(HoraAtualizacaoFormasPagamento, ulHoraAtualizacaoFormasPagamento)
    CF_CAMPO(DataAtualizacaoCondicoesPagamento, ulDataAtualizacaoCondicoesPagamento)
    CF_CAMPO(HoraAtualizacaoCondicoesPagamento, ulHoraAtualizacaoCondicoesPagamento)
    CF_CAMPO(DataAtualizacaoMensagens, ulDataAtualizacaoMensagens)
    CF_CAMPO(HoraAtualizacaoMensagens, ulHoraAtualizacaoMensagens)
    CF_CAMPO(DataAtualizacaoTabPrecos, ulDataAtualizacaoTabPrecos)
    CF_CAMPO(HoraAtualizacaoTabPrecos, ulHoraAtualizacaoTabPrecos)
    CF_CAMPO(DataAtualizacaoUnidadesMedida, ulDataAtualizacaoUnidadesMedida)
    CF_CAMPO(HoraAtualizacaoUnidadesMedida, ulHoraAtualizacaoUnidadesMedida)
    CF_CAMPO(DataAtualizacaoProdutosServicos, ulDataAtualizacaoProdutosServicos)
    CF_CAMPO(HoraAtualizacaoProdutosServicos, ulHoraAtualizacaoProdutosServicos)
    CF_CAMPO(DataAtualizacaoEstoqueProdutos, ulDataAtualizacaoEstoqueProdutos)
    CF_CAMPO(HoraAtualizacaoEstoqueProdutos, ulHoraAtualizacaoEstoqueProdutos)
    CF_CAMPO(DataAtualizacaoEmissoresECF, ulDataAtualizacaoEmissoresECF)
    CF_CAMPO(HoraAtualizacaoEmissoresECF, ulHoraAtualizacaoEmissoresECF)
    CF_CAMPO(DataAtualizacaoEquipamentos, ulDataAtualizacaoEquipamentos)
    CF_CAMPO(HoraAtualizacaoEquipamentos, ulHoraAtualizacaoEquipamentos)
    CF_CAMPO(FlagAtualizacaoAutomaticaTalvo, ulFlagAtualizacaoAutomaticaTalvo)
    CF_CAMPO(DataUltimaAtualizacaoAutomaticaTalvo, ulDataUltimaAtualizacaoAutomaticaTalvo)
    CF_CAMPO(HoraUltimaAtualizacaoAutomaticaTalvo, ulHoraUltimaAtualizacaoAutomaticaTalvo)
    CF_CAMPO(MinutosEntreAtualizaAutomaticaTalvo, usMinutosEntreAtualizaAutomaticaTalvo)
    CF_CAMPO(HabilitaAtualizacaoAutomaticaTalvo, ucHabilitaAtualizacaoAutomaticaTalvo)
    CF_CAMPO(AdereHorarioVerao, ucAdereHorarioVerao)
    CF_CAMPO(PermiteTrocaTabPreco, ucPermiteTrocaTabPreco)
    CF_CAMPO(PermiteMultiplasTabelasPreco, ucPermiteMultiplasTabelasPreco)
    CF_CAMPO(CampoInicializacaoTelaPagamentoCupom, ucCampoInicializacaoTelaPagamentoCupom)
    CF_CAMPO(CupomFiscalConfirmarFinalizacaoPagto, ucCupomFiscalConfirmarFinalizacaoPagto)
    CF_CAMPO(TipoLimiteDesconto, ucTipoLimiteDesconto)
    CF_CAMPO(PermiteDescontoItemServico, ucPermiteDescontoItemServico)
    CF_CAMPO(PreVendaInformarCliente, ucPreVendaInformarCliente)
    CF_CAMPO(PreVendaInformarVendedor, ucPreVendaInformarVendedor)
    CF_CAMPO(PreVendaAvisarSaldoNegativo, ucPreVendaAvisarSaldoNegativo)
    CF_CAMPO(PreVendaBloquearEstoqueInsuficiente, ucPreVendaBloquearEstoqueInsuficiente)
    CF_CAMPO(PreVendaHabilitarUsoLocalEstoque, ucPreVendaHabilitarUsoLocalEstoque)
    CF_CAMPO(PreVendaVenderAoInformarProdServ, ucPreVendaVenderAoInformarProdServ)
    CF_CAMPO(PreVendaUtilizarFichaCtrlCaixa, ucPreVendaUtilizarFichaCtrlCaixa)
    CF_CAMPO(ValorPesquisaProdutoCodigo, ucValorPesquisaProdutoCodigo)
    CF_CAMPO(ValorPesquisaProdutoReferencia, ucValorPesquisaProdutoReferencia)
    CF_CAMPO(ValorPesquisaProdutoCodigoBarras, ucValorPesquisaProdutoCodigoBarras)
    CF_CAMPO(ValorPesquisaProdutoCodigoGTIN, ucValorPesquisaProdutoCodigoGTIN)
    CF_CAMPO(DAVInformarClienteCadastrado, ucDAVInformarClienteCadastrado)
    CF_CAMPO(DAVInformarVendedor, ucDAVInformarVendedor)
    CF_CAMPO(CupomFiscalConfirmarAbertura, ucCupomFiscalConfirmarAbertura)
    CF_CAMPO(CupomFiscalInformarCliente, ucCupomFiscalInformarCliente)
    CF_CAMPO(CupomFiscalInformarVendedor, ucCupomFiscalInformarVendedor)
    CF_CAMPO(CupomFiscalAvisarSaldoNegativo, ucCupomFiscalAvisarSaldoNegativo)
    CF_CAMPO(CupomFiscalBloquearEstoqueInsuficiente, ucCupomFiscalBloquearEstoqueInsuficiente)
    CF_CAMPO(CupomFiscalExigirNomeCliente, ucCupomFiscalExigirNomeCliente)
    CF_CAMPO(CupomFiscalSolicitarCpfCnpj, ucCupomFiscalSolicitarCpfCnpj)
    CF_CAMPO(CupomFiscalHabilitarDescontoUnitario, ucCupomFiscalHabilitarDescontoUnitario)
    CF_CAMPO(CupomFiscalVenderAoInformarProdServ, ucCupomFiscalVenderAoInformarProdServ)
    CF_CAMPO(CupomFiscalHabilitarFocoQuantidade, ucCupomFiscalHabilitarFocoQuantidade)
    CF_CAMPO(CupomFiscalHabilitarUsoLocalEstoque, ucCupomFiscalHabilitarUsoLocalEstoque)
    CF_CAMPO(CupomFiscalSugerirVendedorUsuario, ucCupomFiscalSugerirVendedorUsuario)
    CF_CAMPO(ConversaoRealizada, ucConversaoRealizada)
    CF_CAMPO(SugerirDescontoPorcentagem, ucSugerirDescontoPorcentagem)
    CF_CAMPO(UtilizaBalanca, ucUtilizaBalanca)
    CF_CAMPO(QtdCodProdCodigoBarras, ucQtdCodProdCodigoBarras)
    CF_CAMPO(QtdInformacaoCodigoBarras, ucQtdInformacaoCodigoBarras)
    CF_CAMPO(QtdVerificadorCodigoBarras, ucQtdVerificadorCodigoBarras)
    CF_CAMPO(QtdDecimaisCodigoBarras, ucQtdDecimaisCodigoBarras)
    CF_CAMPO(TipoCodProdCodigoBarras, ucTipoCodProdCodigoBarras)
    CF_CAMPO(TipoInformacaoCodigoBarras, ucTipoInformacaoCodigoBarras)
    CF_CAMPO_TEXTO(DescricaoCabecalhoDAV, szDescricaoCabecalhoDAV)
    CF_CAMPO_TEXTO(IdentificadorCodigoBarras, szIdentificadorCodigoBarras)
};
