#pragma once

#include "data/records/cupom/CFDadosCupom.h"
#include "rules/CFTrataDados.h"

class CCFDadosCondicaoPagto;
class CCFDadosFilial;
class CCFDadosFormaPagto;
class CCFDadosLimiteCredito;
class CCFDadosPVDAV;
class CCFDadosProdutoServico;
class CCFDadosProdutoServicoComposicao;
class CCFDadosUsuario;
class CCFDadosUsuarioPermissao;

// The rules of one sale. They check and change the caller's coupon; they neither store it nor talk to the printer. A
// step that the printer must accept is called twice: with `somenteValidar`, which leaves the coupon alone, and again
// without it once printed. The field of a refusal is a CampoCupom.
//
// The shortest sale: AdicionaNovoItem, AlterarCondicaoPagamento, SugerirFormaPagamento, PreValidarFormaPagamento,
// EfetuaPagamentoDinheiro, EfetuaCalculosFinaisCupomFiscal, ValidarGravacaoCupom.
//
// An item's `posicao` counts from 1 and is checked. Every `indice` counts from 0; where no refusal covers one outside
// its list, it throws std::invalid_argument.
class CCFTrataDadosCupomFiscal : public CCFTrataDados {
public:
    // As a form's or a TEF record's index, where the operation says so.
    static constexpr int64_t kUltimo = -1;

    // ---- Items. Each change zeroes the payment totals: call AlterarCondicaoPagamento after it.

    // The item comes with its kind, product, quantity, a price above 0 and its typed discount, whose kind must be set
    // even for none; it gets its number, tax data and totals. The validation of a sale that is no document gets it the
    // table price, which the printer then registers: applied, the item keeps the price that it comes with. A
    // vVlrTotalItem that is set already stays. With `jaNaLista` the item is an element of the coupon's list: it keeps
    // its price and any number that it has, and is always applied.
    bool AdicionaNovoItem(CCFDadosCupom* cupom, CCFDadosCupomItem* item, bool somenteValidar, bool jaNaLista);
    // `valor` is the new unit price, a percentage or money per unit. `item` receives the discounted item.
    bool EfetuaAcrescimoDescontoItemCupomFiscal(CCFDadosCupom* cupom, CCFDadosCupomItem* item, int64_t posicao,
                                                bool porNovoPreco, bool percentual, CURRENCY valor,
                                                bool somenteValidar);
    bool CancelarItemCupomFiscal(CCFDadosCupom* cupom, int64_t posicao, bool somenteValidar);
    // Leaves no trace of the item. The others keep their numbers.
    bool RemoveItemCupomFiscal(CCFDadosCupom* cupom, int64_t posicao);
    bool ValidarDadosItem(const CCFDadosCupomItem* item);
    // Whether the coupon has a price table for each kind of item in it. Sets no error.
    bool ValidarTabelasPreco(const CCFDadosCupom* cupom) const;

    // Appends the items that the printer sells for a kit, with its price and discount spread over them. A kit without
    // a price gets that of its parts.
    bool CalculaComposicao(const CCFDadosCupom* cupom, CCFDadosCupomItem* kit,
                           CCFArray<CCFDadosCupomItem>* componentes);
    // For an item that is not in the coupon yet. False is a question to the cashier, unless the message is
    // Msg::VendaSemSaldoBloqueada, which needs a supervisor.
    bool ValidarSaldoEstoque(const CCFDadosCupom* cupom, const CCFDadosCupomItem* item);

    // Santa Catarina's limit on a sale to an unidentified customer, for a pre-sale or DAV about to be issued.
    bool ValidarEmissaoPVDAV_Decreto1248_de_20112012(const CCFDadosPVDAV* documento, bool ignorar);

    // ---- The payment and its instalments

    // Works out the special discount and the total, and replaces the payments by one with nothing received. Condition
    // 0 gives no instalments. When the condition cannot be read, the total is left without it and the payments stay.
    bool AlterarCondicaoPagamento(CCFDadosCupom* cupom, uint32_t condicao);
    // With the document's condition and, when the totals agree, the instalments that were agreed in it.
    bool AlterarCondicaoPagamentoPVDAV(CCFDadosCupom* cupom, const CCFDadosPVDAV* documento);
    // Spreads the difference over the other instalments.
    bool AlteraParcela(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceParcela,
                       const CCFDadosCupomParcela* nova);
    // A form for what is open of the down payment, else of the other instalments; an empty one when all is paid.
    // `usarFormaDocumento` prefers the form of the pre-sale or DAV that the coupon came from, which it asks the server.
    bool SugerirFormaPagamento(const CCFDadosCupom* cupom, uint32_t formaPagto, int64_t indicePagamento,
                               CCFDadosCupomFormaPagamento* forma, bool usarFormaDocumento);
    // The check before the printer registers the form. Gives the form its kind and TEF module.
    bool PreValidarFormaPagamento(const CCFDadosCupom* cupom, int64_t indicePagamento,
                                  CCFDadosCupomFormaPagamento* forma, bool ignorarDecreto, bool verificarLimiteTEF);
    bool ValidarPagamento(const CCFDadosCupomPagamento* pagamento);
    // False only when the server could not be asked: the verdict is in `credito`, which stays as it is when there is
    // no customer or the company blocks nobody. With `somenteCliente` the coupon may be null.
    bool ValidarLimiteCredito(uint32_t cliente, bool somenteCliente, const CCFDadosCupom* cupom,
                              CCFDadosLimiteCredito* credito);

    // ---- Money received, for a form that passed PreValidarFormaPagamento. On success `forma` is as it was recorded.

    bool EfetuaPagamentoDinheiro(CCFDadosCupom* cupom, int64_t indicePagamento, CCFDadosCupomFormaPagamento* forma);
    bool EfetuaPagamentoOutro(CCFDadosCupom* cupom, int64_t indicePagamento, CCFDadosCupomFormaPagamento* forma);
    // A discount in the form's first TEF record joins the special discount, and stays if the form is removed.
    bool EfetuaPagamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, CCFDadosCupomFormaPagamento* forma);
    // Takes kUltimo.
    bool RemoveFormaPagamento(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma);

    // A cheque pays one instalment. A changed one goes to the end of the forms.
    bool EfetuaPagamentoChequeAdicionar(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceParcela,
                                        CCFDadosCupomFormaPagamento* forma, bool somenteValidar);
    bool EfetuaPagamentoChequeAlterar(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                      CCFDadosCupomFormaPagamento* forma, bool somenteValidar);
    bool EfetuaPagamentoChequeRemover(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma);

    // ---- The TEF records of a form

    void AlteraSituacaoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma, int64_t indiceTEF,
                           uint8_t situacao) const;
    // Marks the transaction cancelled and appends the record of its cancellation.
    void EfetuaCancelamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma, int64_t indiceTEF,
                               const CCFDadosCupomTEF* cancelamento) const;
    // Drops that record of a cancellation and puts the transaction before it back in force. Takes kUltimo.
    void RemoveCancelamentoPendenteTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                       int64_t indiceTEF) const;
    void ConfirmaCancelamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                 const CCFDadosCupomTEF* confirmacao) const;
    void AtualizaDadosUltimoTef(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                const CCFDadosCupomTEF* tef) const;

    // ---- Closing

    // Whether the discounts of a CCFDadosCupom are within the user's limit: together or, without a special discount,
    // item by item. Those of kits and of the card manager do not count.
    bool ValidarDescontos(CCFDadosRegBase* dados, uint32_t usuario) override;
    // Sets no error.
    bool ValidarDescontosItens(const CCFDadosCupom* cupom, CURRENCY limite, bool percentual) const;
    // Spreads the condition's and the special discount or surcharge over the items and works out their taxes. It may
    // be repeated. Always true.
    bool EfetuaCalculosFinaisCupomFiscal(CCFDadosCupom* cupom);
    bool ValidarGravacaoCupom(const CCFDadosCupom* cupom);
    // COO 0 stands for the coupon's own.
    bool CancelarCupomFiscal(CCFDadosCupom* cupom, uint32_t coo);

    bool ValidarTrocaOperador(const CCFDadosUsuario* novo, const CCFDadosUsuarioPermissao* permissoes);
    bool ValidarPermissaoUsuarioFilial(uint32_t usuario, uint32_t filial);
    // For a stored coupon.
    bool ValidarEmissaoNotaFiscal(uint64_t chaveCupom);
    bool ValidarEmissaoNFCe(uint64_t chaveCupom);

private:
    static bool VemDePVDAV(const CCFDadosCupom& cupom);
    static bool TemCliente(const CCFDadosCupom& cupom);
    static bool EstaCancelado(const CCFDadosCupomItem& item);

    bool LeProdutoDoItem(const CCFDadosCupomItem& item, CCFDadosProdutoServico* produto);
    bool ValidaKit(const CCFDadosCupom& cupom, const CCFDadosCupomItem& item, const CCFDadosProdutoServico& kit);
    bool DefineTributacao(const CCFDadosCupom& cupom, const CCFDadosFilial& filial,
                          const CCFDadosProdutoServico& produto, CCFDadosCupomItem* item);
    bool DefineValores(const CCFDadosCupom& cupom, bool buscarPreco, CCFDadosCupomItem* item);
    bool ValidaItemEmitido(const CCFDadosCupom& cupom, int64_t posicao, NumeroMensagem seNaoEmitido);
    static void AtualizaValorTotalCupomFiscal(CCFDadosCupom* cupom);
    bool VerificarDecreto_1248_de_20112012(const CCFDadosCupom* cupom, const CCFDadosCupomItem* item);
    bool GetItemFromComposicao(const CCFDadosCupom& cupom, const CCFDadosCupomItem& kit,
                               const CCFDadosProdutoServicoComposicao& entrada, CCFDadosCupomItem* componente);

    uint32_t GetFormaPagtoDocumento(uint64_t chaveDocumento) const;
    bool VerificaLimiteTEF(const CCFDadosCupom& cupom, const CCFDadosFormaPagto& cadastro);
    bool VerificaTroco(const CCFDadosCupom& cupom, const CCFDadosCupomPagamento& pagamento,
                       const CCFDadosCupomFormaPagamento& forma, uint8_t tipo);
    bool VerificaTrocoCartao(const CCFDadosCupom& cupom, const CCFDadosCupomPagamento& pagamento,
                             const CCFDadosCondicaoPagto& condicao, CURRENCY troco);
    bool VerificaLimiteTroco(const CCFDadosCupomPagamento& pagamento, CURRENCY troco);
    bool VerificaLimiteTrocoEntrada(const CCFDadosCupomPagamento& pagamento, const CCFDadosCupomFormaPagamento& forma,
                                    uint8_t tipo);
    bool RecusaTroco(std::string_view texto, const CCFDadosCupomFormaPagamento& referencia);

    bool ValidaFormaRecebida(const CCFDadosCupomFormaPagamento& forma);
    bool EfetuarPagamentoParcela(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceParcela,
                                 CCFDadosCupomFormaPagamento* forma);
    bool EfetuarPagamentoParcelas(CCFDadosCupom* cupom, int64_t indicePagamento, CCFDadosCupomFormaPagamento* forma);
    bool ValidaPagamentoCheque(const CCFDadosCupom& cupom, int64_t indicePagamento, int64_t indiceParcela,
                               CCFDadosCupomFormaPagamento* forma);
    bool ValidaDadosCheque(const CCFDadosCupomCheque& cheque, uint32_t dataCupom, CURRENCY emAberto);

    bool CalcularValorAproxTributos(uint32_t filial, CCFDadosCupomItem* item);
    bool LeCupomGravado(uint64_t chaveCupom, uint32_t tipoLeitura, CCFDadosCupom* cupom);
};
