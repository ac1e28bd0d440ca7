#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fiscal/paf/CFGeradorArquivo.h"

class CCFDadosCupom;
class CCFDadosCupomCheque;
class CCFDadosCupomFormaPagamento;
class CCFDadosCupomTEF;
struct LeiauteTEF;
struct LinhaTEF;

// The card-payment client. It talks to the TEF manager, an outside program, through files in two folders.
//
// A transaction takes three calls: one sends the request, one waits for the response, and one confirms or undoes it.
// The caller saves the open coupon between them; after a crash, the recovery finds the responses of its records on
// disk. Every call blocks, without limit once the manager has answered the check that precedes each request.
//
// False means that the exchange failed, and the connection's last error says why. True from a wait only means that the
// response was read: GetTransacaoRealizadaComSucesso then says whether it was an approval.
class CCFGeradorTEF : public CCFGeradorArquivo {
public:
    std::string GetNomeArquivo() override { return {}; }

    // Both are those of the last operation.
    bool GetTransacaoRealizadaComSucesso() const { return m_sucesso; }
    std::string GetMensagemOperador() const { return m_mensagemOperador; }
    void SetMensagemOperador(std::string_view mensagem) { m_mensagemOperador = mensagem; }

    // `modulo` is one ModuloTEF, of which 0 stands for PayGo; `modulos` is a set of them.
    bool VerificaGerenciadorAtivo(uint8_t modulo);
    bool VerificaTodosGerenciadoresAtivos(uint8_t modulos);

    bool IniciarTransacaoAdministrativa(uint8_t modulo, CCFDadosCupomTEF* transacao);
    bool AguardarRetornoTransacaoAdministrativa(uint8_t modulo, CCFDadosCupomTEF* transacao);
    bool ConfirmarTransacaoAdministrativa(const CCFDadosCupomTEF* transacao);
    bool CancelarTransacaoAdministrativa(const CCFDadosCupomTEF* transacao);

    // Each appends a record to the form: the first a pending one, to be saved with the coupon; the second the answer.
    bool EfetivarPagamentoTEF(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma);
    bool AguardaRetornoPagamentoTEF(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma);
    bool ConfirmarPagamentoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao);
    // Undoes a transaction that has not been confirmed.
    bool CancelarUltimaTransacaoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao,
                                    CCFDadosCupomTEF* nova);

    // Cancels a confirmed payment. The cancellation is a transaction too, confirmed with ConfirmarPagamentoTEF.
    bool CancelarPagamentoTEF(const CCFDadosCupom* cupom, const CCFDadosCupomTEF* transacao, CCFDadosCupomTEF* nova);
    bool AguardaRetornoCancelamentoTEF(const CCFDadosCupom* cupom, CCFDadosCupomTEF* transacao);

    // The form must hold a cheque, or std::invalid_argument is thrown.
    bool EfetuaConsultaCheque(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma);
    bool AguardaConsultaCheque(const CCFDadosCupom* cupom, CCFDadosCupomFormaPagamento* forma);

    // After a crash: bring the coupon's records up to date from the responses on disk.
    bool RecuperacaoTransacaoAdministrativa(CCFDadosCupom* cupom);
    bool RecuperacaoPagamentoTEF(CCFDadosCupom* cupom);
    // Undoes a transaction that was left without a coupon, and tells the operator.
    bool TrataCancelamentoSemECF();
    bool RemoveTodosArquivosBackup();

    // The number under which the manager knows this program; a setting of the installation.
    static std::string GetRegistroCertificacao();

private:
    using Linhas = std::vector<std::string>;
    using Valores = std::map<uint16_t, std::string>;

    // The flows
    void GerarNumeroIdentificacao();
    uint8_t GetFlagModuloTef() const;
    void IniciaOperacao();
    bool Solicita(const LeiauteTEF& leiaute, const Valores& valores);
    bool SolicitaPagamento(const LeiauteTEF& leiaute, const CCFDadosCupom& cupom, CCFDadosCupomFormaPagamento* forma);
    bool Resolve(const LeiauteTEF& leiaute, const CCFDadosCupom* cupom, const CCFDadosCupomTEF& transacao);
    bool Confirma(const CCFDadosCupom* cupom, const CCFDadosCupomTEF& transacao);
    bool LimpaSeRecusada(std::optional<int64_t> numeroBackup);
    void MarcaSeRecusada(CCFDadosCupomTEF& transacao) const;
    bool DesfazAprovacaoInconsistente(const CCFDadosCupom& cupom, const CCFDadosCupomTEF& transacao);
    bool DesfazNaRecuperacao(const CCFDadosCupom& cupom, const CCFDadosCupomTEF& transacao);
    bool AtualizaDadosTransacoesTEF(CCFDadosCupomTEF* transacao);
    bool RecuperaTransacao(const CCFDadosCupom& cupom, CCFDadosCupomFormaPagamento* forma, CCFDadosCupomTEF* transacao);
    CCFDadosCupomTEF Pendente(const LeiauteTEF& leiaute) const;
    static std::string GetMensagemTransacao(const CCFDadosCupomTEF& transacao);
    // The first line, then the network, NSU and value that apply.
    static std::string GetMensagemTransacao(std::string mensagem, const CCFDadosCupomTEF& transacao);
    // Both set the last error and return false.
    bool Avisa(NumeroMensagem mensagem);
    bool AvisaTexto(std::string_view texto);

    // Requests, and the removal of files
    std::string GetDiretorioSolicitacao() const;
    std::string GetDiretorioResposta() const;
    std::string GetPathStatus() const;
    std::string GetPathResposta() const;
    static std::vector<std::string> GetPathsBackup();
    Valores ValoresDaVenda(const CCFDadosCupom& cupom, CURRENCY valor);
    static void IncluiCheque(const CCFDadosCupomCheque& cheque, Valores& valores);
    static void IncluiTransacao(const CCFDadosCupomTEF& transacao, Valores& valores);
    bool MontarArquivo(const LeiauteTEF& leiaute, Valores valores);
    bool FinalizarArquivoSolicitacao(std::string_view conteudo, bool comCopia) const;
    static bool RemoveArquivo(const std::string& path);
    bool RemoveArquivoSolicitacao();
    bool RemoveArquivoStatus();
    bool RemoveArquivoResposta();
    static bool RemoveArquivoBackup(std::optional<int64_t> numero);
    void EfetuaBackupArquivoResposta() const;

    // Status and response files
    static bool GetIdentificacaoFromArquivoResposta(const std::string& path, CCFDadosCupomTEF* cabecalho);
    std::string GetNomeArquivoFromIdentificacao(const CCFDadosCupomTEF& transacao);
    std::optional<Linhas> LerArquivoDaTroca(const std::string& path) const;
    std::optional<Linhas> LerArquivoStatus() const;
    Linhas LerArquivoResposta();
    bool EhConsistente(const LeiauteTEF& leiaute, const LinhaTEF& linha) const;
    bool ValidarArquivoStatus(const LeiauteTEF& leiaute);
    // An empty path waits for the response of the current exchange.
    bool ValidarArquivo(const LeiauteTEF& leiaute, const std::string& path, CCFDadosCupomTEF* transacao,
                        CCFDadosCupomCheque* cheque = nullptr);

    uint8_t m_modulo = 0;
    int32_t m_numeroIdentificacao = 0;
    std::string m_mensagemOperador;
    bool m_sucesso = false;
    // The manager approved the last card payment, but in a response that cannot be relied on.
    bool m_aprovacaoInconsistente = false;
};
