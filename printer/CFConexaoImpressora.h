#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "printer/CFControlePathECF.h"
#include "printer/RegistrosImpressora.h"

class CCFImpressora;

// The fiscal printer, whoever made it. After an operation answers false, GetCodigoUltimoErro is the number of the
// message that says why, and the operation's outputs mean nothing. Without a driver every operation answers false.
// For one thread at a time; several objects may be open on the same printer.
class CCFConexaoImpressora {
public:
    enum class CFFabricanteImpressora : int32_t {
        Bematech = 1,
        Daruma = 2,
        Elgin = 3,
        Epson = 4,
        Sweda = 5,
        Configurado = 6
    };
    enum class CFConvenioImpressora : int32_t { Padrao = 0, Convenio0909 = 1, NaoConfigurado = 6 };

    CCFConexaoImpressora();
    virtual ~CCFConexaoImpressora();

    // Replaces the driver and opens its port. When that fails the driver stays, to tell why.
    bool InstanciarImpressora(CFFabricanteImpressora fabricante);
    bool LiberarImpressora();
    NumeroMensagem GetCodigoUltimoErro() const;

    // The settings file; these need no driver.
    static bool SetRegistryFabricante(CFFabricanteImpressora fabricante);
    static CFFabricanteImpressora GetRegistryFabricante();  // Configurado when there is none
    static bool SetRegistyNumeroSerie(std::string_view numeroSerie);
    static std::string GetRegistryNumeroSerie();
    static bool SetRegistyConvenioImpressora(CFConvenioImpressora convenio);
    static CFConvenioImpressora GetRegistryConvenioImpressora();

    // Fingerprints by which to notice that the printer was exchanged, or was used behind the program's back.
    static bool SetRegistyPAF_NumeroSerie(std::string_view numeroSerie);
    static bool ComparaRegistryPAF_NumeroSerie(std::string_view numeroSerie);
    static bool ExisteRegistryPAF_NumeroSerie();
    static bool SetRegistryPAF_GT(CURRENCY grandeTotal);
    static bool ComparaRegistryPAF_GT(CURRENCY grandeTotal);

    bool ExisteCupomFiscalAberto();  // and nothing keeps the printer from printing
    bool VerificaFimPapel();         // true when there is paper
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const;

    // Connection and settings.
    bool SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA& configuracao);
    bool GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao);

    // The day.
    bool AberturaDoDia(CURRENCY valor, std::string_view formaPagamento);
    bool FechamentoDoDia();
    bool LeituraX();
    bool ReducaoZ(CCFDataEx dataHora);
    bool EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view mensagem);
    bool EfetuaSangria(CURRENCY valor, std::string_view mensagem);

    // The coupon. Item 0 is the last one.
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom);
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item);
    bool CancelarItem(uint16_t item);
    bool NumeroUltimoItemVendido(uint16_t& item);
    bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste);
    bool SubTotal(CURRENCY& valor);
    bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom, const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                     std::string_view mensagem);
    bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom);
    bool GetValorPagoCupomAberto(CURRENCY& valor);

    // Drawer, cutter and slips.
    bool Autenticar(uint8_t linhas, std::string_view texto);
    bool AcionaGaveta();
    bool VerificaEstadoGaveta(uint8_t* aberta);
    bool AcionaGuilhotina();
    bool ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque);

    // Non-fiscal documents. Report 0 is the printer's plain one.
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto);
    bool UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto);
    bool FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                             std::string_view texto);
    bool AbrirRelatorioGerencial(uint16_t relatorio);
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio);
    bool FecharRelatorioGerencial();
    bool RelatorioTipo60Analitico();
    bool RelatorioTipo60Mestre();
    bool ImprimeConfiguracoesImpressora();

    // The fiscal memory (LMF) and the detail memory (MFD). `arquivo` gets the path of the file that was made, which is
    // not always one that `path` names.
    bool ImprimirLMF(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada);
    bool GerarArquivoLMFBinario(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada,
                                const CCFControlePathECF* path, std::string* arquivo);
    bool GerarArquivoLMFEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada,
                                const CCFControlePathECF* path, std::string* arquivo);
    bool GerarArquivoLMFCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada,
                               const CCFControlePathECF* path, std::string* arquivo);
    bool GerarArquivoMFDBinario(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, const CCFControlePathECF* path,
                                std::string* arquivo);
    bool GerarArquivoMFDEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, const CCFControlePathECF* path,
                                std::string* arquivo);
    bool GerarArquivoMFDCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, const CCFControlePathECF* path,
                               std::string* arquivo);
    bool GerarArquivoTDMCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, const CCFControlePathECF* path,
                               std::string* arquivo);
    bool GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo);
    bool GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo);

    // Totals, counters and dates.
    bool GrandeTotal(CURRENCY& valor);
    bool VendaBruta(CURRENCY& valor);
    bool GetDescontos(CURRENCY& valor);
    bool GetCancelamentos(CURRENCY& valor);
    bool NumeroOrdemOperacao(uint32_t& numero);
    bool NumeroCupomFiscal(uint32_t& numero);
    bool NumeroComprovanteCredito(uint32_t& numero);
    bool NumeroIntervencoesTecnicas(uint32_t& numero);
    bool NumeroOperacoesNaoFiscais(uint32_t& numero);
    bool NumeroCuponsCancelados(uint32_t& numero);
    bool NumeroReducoesZ(uint32_t& numero);
    bool NumeroRelatoriosGerenciais(uint32_t& numero);
    bool DataHoraAtualImpressora(CCFDataEx& dataHora);
    bool DataUltimoMovimento(CCFDataEx& data);
    bool DataHoraUltimaReducaoZ(CCFDataEx& dataHora);
    bool DataMovimentoUltimaRDZ(CCFDataEx& data);
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados);

    // Status and identity.
    bool VerificarImpressoraLigada();
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado);
    bool FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado);
    bool NumeroCaixa(std::string& numero);
    bool NumeroLoja(std::string& numero);
    bool NumeroSerie(std::string& numero);
    bool VerificaTipoImpressora(uint16_t& tipo);
    bool VerificaTipoImpressoraSrt(std::string& tipo);
    bool VersaoFirmware(std::string& versao);
    bool CodigoNacionalIdentificacaoECF(std::string& codigo);
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo);
    bool DataHoraSoftwareBasico(CCFDataEx* dataHora);
    bool VerificaModoOperacao(uint8_t* modo);
    bool IndicadorMFAdicional(uint8_t& indicador);

    // What is programmed in the printer.
    bool VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas);
    bool VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes);
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas);
    bool VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios);
    bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas);
    bool ProgramaFormaPagamento(std::string_view nome, bool vinculada);
    bool ProgramaCaracterAutenticacao(std::string_view caracteres);
    bool ProgramaHorarioVerao(bool ligado);
    bool SetNomeAplicativo();

private:
    bool PodeImprimirECF(bool testaMemoriaFiscal, bool comCupomAberto);
    bool SetArredondamentoTruncamento();
    bool ProgramaRelatoriosGerenciais();

    std::unique_ptr<CCFImpressora> m_driver;
    bool m_arredonda = false;
};
