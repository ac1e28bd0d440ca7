#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "printer/BibliotecaFabricante.h"
#include "printer/CFControlePathECF.h"
#include "printer/ErroImpressora.h"
#include "printer/RegistrosImpressora.h"

// The driver of a fiscal printer, over its maker's library. An operation that answers false leaves the reason in
// GetErro, and its outputs then mean nothing. What the earlier steps of such an operation printed stays printed.
// For one thread at a time.
class CCFImpressora {
public:
    struct Intervalo {
        uint32_t primeiro;
        uint32_t ultimo;
        TipoIntervalo tipo;
    };

    virtual ~CCFImpressora() = default;

    ErroImpressora GetErro() const { return m_erro; }
    // Answers whether it is no error.
    bool SetErro(ErroImpressora erro);

    // Where the maker's library keeps its output, and its reply file there.
    virtual std::string GetDiretorioArquivos() = 0;
    virtual std::string GetPathArquivoRetorno() = 0;

    // 0 for a kind that it does not know.
    virtual uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const = 0;

    // Turns "<b>" and "</b>" into the printer's codes for emphasis, if it has any.
    virtual std::string FormataTexto(std::string_view texto) const { return std::string(texto); }

    // Runs once, after the port was opened.
    virtual bool PreparaImpressora() { return true; }

    // Leaves both texts as they are when the printer does not tell them.
    virtual bool GetCOOsUltimaReducaoZ(std::string& /*primeiro*/, std::string& /*ultimo*/) { return true; }

    // Connection and settings.
    virtual bool AbrePorta() = 0;
    virtual bool FechaPorta() = 0;
    virtual bool SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA& configuracao) = 0;
    virtual bool GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao) = 0;

    // The day.
    virtual bool AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) = 0;
    virtual bool FechamentoDoDia() = 0;
    virtual bool LeituraX() = 0;
    virtual bool ReducaoZ(CCFDataEx dataHora) = 0;
    virtual bool EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view mensagem) = 0;
    virtual bool EfetuaSangria(CURRENCY valor, std::string_view mensagem) = 0;

    // The coupon. Item 0 is the last one.
    virtual bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) = 0;
    virtual bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) = 0;
    virtual bool CancelarItem(uint16_t item) = 0;
    virtual bool NumeroUltimoItemVendido(uint16_t& item) = 0;
    virtual bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) = 0;
    virtual bool SubTotal(CURRENCY& valor) = 0;
    virtual bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                             const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos, std::string_view mensagem) = 0;
    virtual bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) = 0;
    virtual bool GetValorPagoCupomAberto(CURRENCY& valor) = 0;

    // Drawer, cutter and slips.
    virtual bool Autenticar(uint8_t /*linhas*/, std::string_view /*texto*/) { return NaoSuportado(); }
    virtual bool AcionaGaveta() = 0;
    virtual bool VerificaEstadoGaveta(uint8_t* aberta) = 0;
    virtual bool AcionaGuilhotina() = 0;
    virtual bool ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) = 0;

    // Non-fiscal documents. Report 0 is the printer's plain one.
    virtual bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                    std::string_view texto) = 0;
    virtual bool UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) = 0;
    virtual bool FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                     std::string_view texto) = 0;
    virtual bool AbrirRelatorioGerencial(uint16_t relatorio) = 0;
    virtual bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) = 0;
    virtual bool FecharRelatorioGerencial() = 0;
    virtual bool RelatorioTipo60Analitico() { return NaoSuportado(); }
    virtual bool RelatorioTipo60Mestre() { return NaoSuportado(); }
    virtual bool ImprimeConfiguracoesImpressora() { return NaoSuportado(); }

    // The fiscal memory (LMF) and the detail memory (MFD). `arquivo` gets the path of the file that was made, which is
    // not always one that `path` names.
    virtual bool ImprimirLMF(const Intervalo& intervalo, bool simplificada) = 0;
    virtual bool GerarArquivoLMFBinario(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                        std::string* arquivo) = 0;
    virtual bool GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                        std::string* arquivo) = 0;
    virtual bool GerarArquivoLMFCotepe(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                       std::string* arquivo) = 0;
    virtual bool GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                        std::string* arquivo) = 0;
    virtual bool GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                        std::string* arquivo) = 0;
    virtual bool GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                       std::string* arquivo) = 0;
    virtual bool GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                       std::string* arquivo) = 0;
    virtual bool GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) = 0;
    virtual bool GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) = 0;

    // Totals, counters and dates.
    virtual bool GrandeTotal(CURRENCY& valor) = 0;
    virtual bool VendaBruta(CURRENCY& valor) = 0;
    virtual bool GetDescontos(CURRENCY& valor) = 0;
    virtual bool GetCancelamentos(CURRENCY& valor) = 0;
    virtual bool NumeroOrdemOperacao(std::string& numero) = 0;
    virtual bool NumeroCupomFiscal(std::string& numero) = 0;
    virtual bool NumeroComprovanteCredito(uint32_t& numero) = 0;
    virtual bool NumeroIntervencoesTecnicas(uint16_t& numero) = 0;
    virtual bool NumeroOperacoesNaoFiscais(int32_t& numero) = 0;
    virtual bool NumeroCuponsCancelados(uint16_t& numero) = 0;
    virtual bool NumeroReducoesZ(uint16_t& numero) = 0;
    virtual bool NumeroRelatoriosGerenciais(uint32_t& numero) = 0;
    virtual bool DataHoraAtualImpressora(CCFDataEx& dataHora) = 0;
    virtual bool DataUltimoMovimento(CCFDataEx& data) = 0;
    virtual bool DataHoraUltimaReducaoZ(CCFDataEx& dataHora) = 0;
    virtual bool DataMovimentoUltimaRDZ(CCFDataEx& data) = 0;
    virtual bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) = 0;

    // Status and identity.
    virtual bool VerificarImpressoraLigada() = 0;
    virtual bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) = 0;
    virtual bool FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) = 0;
    virtual bool NumeroCaixa(std::string& numero) = 0;
    virtual bool NumeroLoja(std::string& numero) = 0;
    virtual bool NumeroSerie(std::string& numero) = 0;
    virtual bool VerificaTipoImpressora(uint16_t& /*tipo*/) { return NaoSuportado(); }
    virtual bool VerificaTipoImpressoraSrt(std::string& tipo) = 0;
    virtual bool VersaoFirmware(std::string& versao) = 0;
    virtual bool CodigoNacionalIdentificacaoECF(std::string& codigo) = 0;
    virtual bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) = 0;
    virtual bool DataHoraSoftwareBasico(CCFDataEx* dataHora) = 0;
    virtual bool VerificaModoOperacao(uint8_t* modo) = 0;
    virtual bool IndicadorMFAdicional(uint8_t& indicador) = 0;

    // What is programmed in the printer.
    virtual bool VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) = 0;
    virtual bool VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) = 0;
    virtual bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) = 0;
    virtual bool VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) = 0;
    virtual bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) = 0;
    virtual bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) = 0;
    virtual bool ProgramaFormaPagamento(std::string_view nome, bool vinculada) = 0;
    virtual bool ProgramaCaracterAutenticacao(std::string_view /*caracteres*/) { return NaoSuportado(); }
    virtual bool ProgramaArredondamento() = 0;
    virtual bool ProgramaTruncamento() = 0;
    virtual bool ProgramaHorarioVerao(bool ligado) = 0;
    virtual bool SetNomeAplicativo() = 0;

protected:
    using ETipoArquivo = CCFControlePathECF::ETipoArquivo;

    // The names of the maker's functions are given without the prefix that they all have.
    CCFImpressora(std::string_view biblioteca, std::string prefixo);

    // Turns m_retorno into the error, by the maker's table.
    virtual bool TrataRetorno() = 0;

    BibliotecaFabricante CarregaBiblioteca(std::string_view arquivo);

    // For an operation that must fail for a missing function even when it ends up calling nothing.
    bool ObtemFuncao(std::string_view funcao);

    // Calls a maker's function and keeps its code in m_retorno, unjudged. False only when there is no such function.
    template <class... Argumentos>
    bool Invoca(std::string_view funcao, Argumentos&&... argumentos) {
        return GuardaRetorno(m_biblioteca.Chama(m_prefixo + std::string(funcao), argumentos...));
    }
    bool GuardaRetorno(std::optional<int32_t> retorno);

    // Calls and judges.
    template <class... Argumentos>
    bool Chama(std::string_view funcao, Argumentos&&... argumentos) {
        return Invoca(funcao, argumentos...) && TrataRetorno();
    }

    // A function that answers 0 for a printer that is off.
    bool PerguntaSeLigada(std::string_view funcao);

    // Functions whose one argument is a reply buffer of that size.
    bool LeResposta(std::string_view funcao, size_t tamanho, std::string& texto);  // as it came
    bool LeTexto(std::string_view funcao, size_t tamanho, std::string& texto);     // trimmed
    // Fails with RespostaInvalida, and a value of 0, for a reply that is not a number; so does LeNumero.
    bool LeValor(std::string_view funcao, size_t tamanho, CURRENCY& valor, int decimais = 2);
    bool LePedacos(std::string_view funcao, size_t tamanho, std::vector<std::string>& pedacos);  // split at commas
    bool LeNomes(std::string_view funcao, size_t tamanho, std::vector<std::string>& nomes);      // and each trimmed
    // For a reply whose pieces are known by their place: an empty piece is kept, or every later one would move.
    bool LePedacosPorPosicao(std::string_view funcao, size_t tamanho, std::vector<std::string>& pedacos);
    bool LeRelatorios(std::string_view funcao, size_t tamanho, REG_PXPRINT_LISTA_RELATORIO_GERENCIAL& relatorios);
    template <class Numero>
    bool LeNumero(std::string_view funcao, size_t tamanho, Numero& numero);  // uint16_t, uint32_t or int32_t

    // One call for each block of the text, up to the first that fails.
    bool ImprimeEmBlocos(std::string_view funcao, std::string_view texto, InformacaoImpressora bloco);

    // These fail with ParametroInvalido, and an empty text, when the value does not fit.
    bool FormataInteiro(int64_t valor, std::string& texto, int largura, bool exato);  // exact: zeros in front
    bool FormataValorLimitado(CURRENCY valor, std::string& texto);
    bool FormataDigitos(CURRENCY valor, std::string& texto, int decimais, int largura);  // "1250" for 12,50; not < 0
    bool ObtemPath(const CCFControlePathECF* path, ETipoArquivo tipo, std::string* arquivo);
    // Whether every rate of the list fits the printer's four digits (0,00 to 99,99), before any is programmed: cut to
    // four digits, 100,00 would become 10,00 and -5,00 would become 5,00.
    bool AliquotasCabem(const REG_PXPRINT_LISTA_ALIQUOTAS& aliquotas);

    static uint32_t TamanhoDaInformacao(InformacaoImpressora tipo, uint32_t formaPagamento, uint32_t bloco);

    bool NaoSuportado() { return SetErro(ErroImpressora::NaoSuportado); }
    bool ParametroInvalido() { return SetErro(ErroImpressora::ParametroInvalido); }

    int32_t m_retorno = 1;

private:
    ErroImpressora m_erro = ErroImpressora::Nenhum;
    std::string m_prefixo;
    BibliotecaFabricante m_biblioteca;
};
