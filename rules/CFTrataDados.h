#pragma once

#include <source_location>
#include <string_view>

#include "base/Tipos.h"
#include "data/access/CFBaseParaRotinas.h"

class CCFDadosErro;
class CCFDadosRegBase;
class CCFDadosTabelaPrecoValor;
class CCFDadosUnidadeMedida;

// Base of the business rules. A rules object keeps nothing between calls: it judges or fills in the data object that it
// is given, and a rule that answers false leaves the reason in GetConexoes()->GetUltimoErro().
class CCFTrataDados : public CCFBaseParaRotinas {
public:
    // Unless overridden, both fail with E_NOTIMPL.
    virtual bool ValidarGravacao(CCFDadosRegBase* dados);
    virtual bool ValidarDescontos(CCFDadosRegBase* dados, uint32_t usuario);

    // These look-ups give 0 or false when a read fails.

    // The customer's table, else the branch's own, else the company's. `cTipo` is a TipoProdutoServico.
    uint32_t GetSugestaoTabPreco(uint32_t ulPonteiroFilial, uint32_t ulPonteiroCliente, char cTipo);
    // The branch's footer message, else the company's.
    uint32_t GetSugestaoMensagem(uint32_t ulPonteiroFilial);
    CURRENCY GetPrecoUnitarioVenda(uint32_t ulPonteiroFilial, uint32_t ulPonteiroProdutoServicoChave,
                                   uint32_t ulPonteiroTabelaPreco, CCFDadosTabelaPrecoValor* valor);
    bool PermiteMultiplasTabelasPreco(uint32_t ulPonteiroFilial);
    bool PermiteTrocarTabelas(uint32_t ulPonteiroFilial);
    bool TemPermissaoDescontoServico(uint32_t ulPonteiroFilial);

    // Refuses a quantity with more decimals than its unit has.
    bool ValidarQuantidadeDecimais(CURRENCY quantidade, const CCFDadosUnidadeMedida& unidade);

protected:
    static constexpr int kLarguraValorEmMensagem = 15;

    static bool VerificaZeroUm(uint8_t valor) { return valor < 2; }

    CCFDadosErro* Erro();
    void LimpaErro();

    // Each fills the error record and returns false, for `return Recusa(...)`.
    bool Recusa(NumeroMensagem mensagem, uint16_t campo = 0);
    bool RecusaComTexto(std::string_view texto, uint16_t campo);
    bool RecusaComErro(HRESULT hr, uint32_t servidor);
    bool Questiona(NumeroMensagem mensagem, uint16_t campo);

    // The result of the write that has just been made, or a failure when the connection's road refused it.
    HRESULT ComRecusa(HRESULT hr);

    // For a read that must succeed: a failure ends the process with the fatal-error report.
    void Exige(HRESULT hr, int32_t local, std::source_location origem = std::source_location::current());

    // For the stock checks. Their reads must succeed; `local...` are the numbers that Exige reports.

    // How much of `componente` goes into one unit of `produto` in the branch; 0 unless that is a kit that holds it.
    CURRENCY GetQuantidadeNoKit(uint32_t produto, uint32_t componente, uint32_t filial, int32_t local);
    // Asks whether to sell although the product has only that balance. Returns false.
    bool QuestionarSaldoInsuficiente(uint32_t produto, CURRENCY saldo, uint16_t campo, int32_t localProduto,
                                     int32_t localUnidade);
};
