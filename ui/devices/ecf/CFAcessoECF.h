#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "data/access/CFBaseParaRotinas.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "printer/CFConexaoImpressora.h"
#include "ui/framework/util/UtilTela.h"

class CCFAcessoECF;
class CCFDadosCupomCheque;
class CCFDadosCupomFormaPagamento;
class CCFDadosCupomItem;
class CCFDadosCupomTEF;

// Shows the user that the printer's grand total is not that of the last log entry, and returns once that was seen.
using ExibidorDivergenciaECF = std::function<void(CCFAcessoECF& acesso, const CCFDadosControleEmissorECF& ultimo,
                                                  CURRENCY grandeTotalImpressora, uint32_t cooImpressora)>;
// Returns the previous one. Without any, a divergence is only logged. For the user-interface thread.
ExibidorDivergenciaECF SetExibidorDivergenciaECF(ExibidorDivergenciaECF exibidor);

// The one way to the fiscal printer: it applies the PAF-ECF's checks before an operation, and logs the printer's
// counters after it. Start it with Inicializa, then open the printer with InicializaAcesso.
//
// An operation that answers false leaves its reason in GetConexoes()->GetUltimoErro(), as a rule a warning's message
// number. None throws on a failure of the printer or of the data. For one thread at a time.
class CCFAcessoECF : public CCFBaseParaRotinas {
public:
    // As the last error's field: the log entry was written, but the printer's register could not be refreshed.
    static constexpr uint16_t ERRO_ATUALIZA_INFO_ECF = 0xFFFF;

    ~CCFAcessoECF() override;

    // ---- Opening and setting up

    // With `somenteSerial` no record is read, and the printer's register holds nothing but its serial number.
    bool InicializaAcesso(bool somenteSerial, bool carregarFormasPagamento);
    bool FinalizaAcesso();
    bool GetAcessoInicializado() const { return m_acessoInicializado; }
    static bool VerificaImpressoraConfigurada();

    const CCFDadosMestre* GetDadosMestre() const { return &m_mestre; }
    const CCFDadosMestreFilial* GetDadosMestreFilial() const { return &m_mestreFilial; }
    const CCFDadosEmissorECF* GetDadosEmissorECF() const { return &m_emissor; }
    const CCFDadosFilial* GetDadosFilial() const { return &m_filial; }
    CCFConexaoImpressora* GetConexaoImpressora() { return &m_impressora; }
    bool ExisteCupomFiscalAberto() { return m_impressora.ExisteCupomFiscalAberto(); }

    bool VerificaAliquotas(CCFArray<CCFDadosEmissorECFAliquota>* aliquotas);
    bool ProgramaAliquotas(const CCFArray<CCFDadosEmissorECFAliquota>* aliquotas);
    bool ProgramaFormaPagamento(std::string_view nome, bool vinculada);
    // Writes what the printer says of itself to the ERP and to its register. On a replica whose server does not
    // answer, it changes nothing and succeeds.
    bool AtualizaInformacoesEmissorECF();

    // A printer without a drawer "opens" it, and never has it open.
    bool AbrirGaveta();
    bool VerificaGavetaAberta();

    // ---- The movement day

    // The day that a Z reduction would close now.
    bool GetDataReferenteReducaoZ(uint32_t& data);
    // These three give 0 when there is none, or the printer does not answer.
    uint32_t GetDataMovimento();
    uint32_t GetDataMovimentoUltimaReducaoZ();
    uint32_t GetDataAtualImpressora();

    // Whether this is the printer that the installation knows. A grand total that nothing explains is shown through
    // the divergence hook, logged, and from then on accepted.
    bool AplicarConsistenciasUtilizacao(bool verificarGrandeTotal);
    // The same, and that the day is still to be opened, or else that it is open.
    bool AplicarConsistenciaAberturaDia(bool vaiAbrirDia);
    bool PodeEmitirDocumentoNaoFiscal();
    // A management report that the fiscal menu or a report screen prints: the printer takes one before the day's
    // first document, which begins its movement, but not with a coupon open or a Z reduction overdue.
    bool PodeEmitirRelatorioGerencial();
    bool VerificaPapel(bool recusarPoucoPapel);
    // True when the printer has had no movement since its last Z reduction. Opens the printer if need be.
    bool VerificaRVM();

    bool ExecutaAberturaDoDia(CURRENCY suprimento, std::string_view formaPagamento);
    // The Z reduction. ExecutaGravacaoMapaResumo is to follow.
    bool ExecutaFechamentoDoDia(bool somenteVerificar);
    bool PermiteFazerControleHorarioVerao();
    bool EfetuaControleHorarioVerao(bool podeDesligar);

    // ---- The coupon

    // `aberto` tells whether the printer opened it, which it may have done though the result is false.
    bool AbrirCupomFiscal(const CCFDadosCupom* cupom, bool& aberto);
    // Sets the item's total to what the printer made of it.
    bool VenderItem(CCFDadosCupomItem* item);
    // Whether the printer took the last item, which it may have done though VenderItem failed.
    bool GetStatusVendaUltimoItem() const { return m_ultimoItemVendido; }
    bool EfetuaAcrescimoDescontoItem(const CCFDadosCupomItem* item);
    bool CancelarItemCupomFiscal(uint16_t item);
    // Tries five times. It leaves the reason of a failure in the printer's connection only.
    bool GetSubTotal(CURRENCY* subtotal);
    // Whether the printer had that form when it was opened.
    bool VerificaFormaPagamentoValida(std::string_view nome) const;
    // Numbers the coupon's forms of payment, cards last. It may be repeated: what the printer has is not sent again.
    bool FinalizaVenda(CCFDadosCupom& cupom);
    // The printer decides whether it cancels the open coupon or the last one; `cupom` is that coupon's data, and
    // without it nothing is sent (E_INVALIDARG).
    bool CancelarCupomFiscal(const CCFDadosCupom* cupom);
    bool GetVendaLiquida(CURRENCY* valor);

    // ---- Non-fiscal documents. `operacao` is the TipoOperacao to log.

    // The receipt bound to a payment; either pointer may be null. A form that takes none fails without a message.
    bool AbrirComprovanteCredito(const CCFDadosCupom* cupom, const CCFDadosCupomFormaPagamento* pagamento);
    bool FecharComprovanteCredito(const CCFDadosCupom* cupom, const CCFDadosCupomFormaPagamento* pagamento);
    // Into the open management report, or else the open bound receipt.
    bool EmitirComprovanteTEF(const CCFDadosCupomTEF* tef, bool emRelatorio, bool viaCliente, bool viaEstabelecimento);
    bool AbrirRelatorioGerencial(uint16_t operacao, CFTipoRelatorioGerencial tipo);
    bool FecharRelatorioGerencial();
    bool ImprimirRelatorioGerencial(std::span<const std::string> linhas, uint16_t operacao,
                                    CFTipoRelatorioGerencial tipo);
    // One note for each instalment; none for a buyer without a name and a CPF or CNPJ.
    bool EmitirGerencialPromissorias(const CCFDadosCupom* cupom);
    bool EfetuaSuprimento(CURRENCY valor);
    bool EfetuaSangria(CURRENCY valor);
    bool ImprimeCheque(const CCFDadosCupomCheque* cheque);
    bool ImprimeParametrizacao();

    // ---- Readings and the daily summary

    bool LeituraX();
    bool ImprimirLMF(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada);
    // True when the summary of the last Z reduction is missing.
    bool VerificaGravacaoMapaResumo();
    bool GravarMapaResumo();
    // The same, and logs the day as closed.
    bool ExecutaGravacaoMapaResumo();
    bool CarregarDadosMapaResumo(CCFDadosMapaResumo* mapa);
    // Both succeed without a file where the branch sends none. The stock is last month's, and its file the server's.
    bool GeraArquivoReducaoZFisco(const CCFDadosMapaResumo& mapa);
    bool GeraArquivoEstoqueFisco();
    // The warning about files that the tax office still lacks, or the empty text. Always true: when they could not
    // tell, the last error says so.
    bool VerificaPendenciasEnvioRDZ(std::string& aviso);
    bool VerificaPendenciasEnvioEstoque(std::string& aviso);

    // ---- The operation log and the PAF's fingerprints

    // Logs `controle` under that kind or, when it is null, the printer's counters as they are now.
    bool GravaLogOperacao(uint16_t operacao, const CCFDadosControleEmissorECF* controle = nullptr,
                          bool usarUltimaDataMovimento = false);
    // Logs the last entry again under another kind.
    bool CopiaLogOperacao(uint16_t operacao);
    bool GetDadosUltimoControle(CCFDadosControleEmissorECF* controle);
    // Leaves `controle` alone when there is no entry of that kind.
    bool GetDadosUltimaOperacao(uint16_t operacao, CCFDadosControleEmissorECF* controle);
    // `coo` is the printer's, to compare with the coupon's.
    bool GetDadosUltimoCupomEmitido(CCFDadosCupom* cupom, uint32_t& coo, uint32_t tipoLeitura);

    bool ValidaNumeroSeriePAF(std::string_view numeroSerie);
    // Reads the printer's grand total, and gives it too unless the pointer is null.
    bool ValidaTotalizadorGeralPAF(CURRENCY* grandeTotal);
    static bool ValidaTotalizadorGeralPAF(CURRENCY grandeTotal);
    // Renews log and fingerprints when the printer's own counters explain a difference from `controle` (null: the last
    // entry).
    bool ReconstituiControlePAF(CURRENCY grandeTotal, bool& reconstituido, const CCFDadosControleEmissorECF* controle);

protected:
    HRESULT OnFinaliza() override;

private:
    friend class CCFControleEmissaoCupomFiscal;
    friend class CCFPainelAdministrativoDlg;

    struct REG_CF_DATAS_ECF {
        CCFDataEx DataMovimento;  // the business day
        CCFDataEx DataHoraImpressora;
        CCFDataEx DataUltimaReducaoZ;   // the day that it closed
        CCFDataEx DataUltimoMovimento;  // 0 when nothing was recorded since
    };
    using Linhas = std::vector<std::string>;

    // Both store the last error and answer false.
    bool SetAviso(NumeroMensagem mensagem);
    // The same, after a failed write of the settings: the message's text goes on with why, naming the file.
    bool SetAvisoConfiguracoes(NumeroMensagem mensagem);
    bool SetErroImpressora();
    // Passes on the result of a call to the printer, storing the reason of a failure.
    bool Impressora(bool resultado) { return resultado || SetErroImpressora(); }
    bool IniciaRotinaServidor(CCFBaseParaRotinas& rotina) const;

    bool CarregarDadosEmissorECF(bool somenteSerial);
    bool CarregarFormasPagamentoProgamadas();
    bool LeIdentificacao(_REG_CF_INFO_EMISSOR_ECFPS& info);

    bool LeRelogio(CCFDataEx& agora);
    bool DataMovimentacao(REG_CF_DATAS_ECF* datas, bool forcar);
    // With `estrito`, any movement that was not reduced; without, only an overdue one.
    static bool VerificaRDZPendente(const REG_CF_DATAS_ECF& datas, bool estrito);
    bool VerificaMovimentoSemReducao();
    bool VerificaAberturaDia(bool& faltaAbertura, const REG_CF_DATAS_ECF& datas);
    bool VerificaGrandeTotal(const CCFDadosControleEmissorECF& ultimo);
    bool AplicaConsistenciaReducaoZ();
    bool TrataPeriodoAnterior();
    void AtualizaEstoqueServidor(const CCFDadosControleEmissorECF& abertura);
    bool AdereHorarioVerao() const;

    bool SetDadosToRegCupomFiscal(const CCFDadosCupom& cupom, REG_PXPRINT_CUPOM_FISCAL* reg);
    bool MontaItem(const CCFDadosCupomItem& item, REG_PXPRINT_CUPOM_FISCAL_ITEM& reg);
    bool MontaPagamentos(CCFDadosCupom& cupom, REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos);
    static TipoPagamentoImpressora GetTipoFormaPagamento(const CCFDadosFormaPagto& forma);
    std::string CortaNomeFormaPagamento(std::string_view nome) const;

    std::string MontaRodape(const CCFDadosCupom& cupom, const REG_PXPRINT_CUPOM_FISCAL& reg);
    std::string GetInformacoesMD5(const CCFDadosCupom* cupom) const;
    void AdicionaTextosConveniosEstados(const CCFDadosCupom& cupom, Linhas* linhas) const;
    void AdicionaImpostos(const CCFDadosCupom& cupom, Linhas* linhas);
    void AdicionaClienteVendedor(const CCFDadosCupom& cupom, Linhas* linhas);

    bool MontaComprovante(const CCFDadosCupom& cupom, const CCFDadosCupomFormaPagamento& pagamento,
                          REG_PXPRINT_COMPROVANTE_NAO_FISCAL& reg);
    bool VerificaFormaVinculada(std::string_view nome);
    bool ImprimeTextoTEF(std::string_view texto, bool emRelatorio);
    bool ImprimeComprovanteTEF(const CCFArray<std::string>& linhas, bool emRelatorio);
    bool ImprimeLinhaBrancoComprovanteVinculado(uint16_t quantidade, bool emRelatorio);
    uint16_t GetIndiceRelatorioGerencial(CFTipoRelatorioGerencial tipo);
    std::string GetMensagemNotaPromissoria();

    bool PodeImprimirLeitura();
    bool AdicionaInfoGeralMapaResumo(CCFDadosMapaResumo* mapa, const REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& z);
    bool GetInfoLogCOOCupons(CCFDadosMapaResumo* mapa);

    // For this printer, whatever serial number the filter has.
    bool BuscaLog(_REG_CF_FILTRO_LOG_COOPS filtro, CCFArray<CCFDadosControleEmissorECF>& entradas);
    bool BuscaAberturaDia(uint32_t inicio, uint32_t fim, bool& encontrada);
    // With the dates that the caller read before it printed.
    bool GravaLogOperacao(uint16_t operacao, const REG_CF_DATAS_ECF& datas);
    bool GravaContadores(uint16_t operacao, const std::function<bool(REG_CF_DATAS_ECF&)>& leDatas);
    bool LeContadores(uint16_t operacao, const REG_CF_DATAS_ECF& datas, CCFDadosControleEmissorECF& controle);
    bool GravaControle(uint16_t operacao, CCFDadosControleEmissorECF controle);
    bool AtualizaArquivoAuxiliarPAF(const CCFDadosControleEmissorECF& controle);

    CCFConexaoImpressora m_impressora;
    CCFDadosMestre m_mestre;
    CCFDadosMestreFilial m_mestreFilial;
    CCFDadosEmissorECF m_emissor;
    CCFDadosFilial m_filial;
    std::vector<std::string> m_formasPagamento;
    std::map<CFTipoRelatorioGerencial, uint16_t> m_indicesRelatorio;
    REG_CF_DATAS_ECF m_datas;  // the last that were worked out; none while the printer's date is 0
    bool m_acessoInicializado = false;
    bool m_ultimoItemVendido = true;
};
