#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CCFImpressoraNaoFiscal;

// The non-fiscal receipt printer. It keeps no error code. For one thread at a time.
class CCFConexaoImpNaoFiscal {
public:
    // The families of models, each served by its own library.
    enum class eFabricante : int32_t { Nenhum = 0, Familia1 = 1, Familia2 = 2, Familia3 = 3 };

    CCFConexaoImpNaoFiscal();
    virtual ~CCFConexaoImpNaoFiscal();

    // Changes nothing when already initialised. A missing library shows only in the operations.
    virtual bool Inicializa(eFabricante fabricante);
    virtual void Finaliza();
    virtual bool EstaInicializada() const;
    eFabricante GetFabricante() const { return m_fabricante; }

    // The settings file.
    static bool SetRegistryModeloPorta(std::string_view modelo, std::string_view porta, bool imprimeAoGravar,
                                       bool utiliza);
    static bool GetRegistryModeloPorta(std::string* modelo, std::string* porta);
    static std::string GetRegistryModelo();
    static std::string GetRegistryPorta();
    static bool GetRegistryUsaImpNaoFiscal();
    static bool GetRegistryImprimeAoGravar();

    // False when not initialised or when the maker's library fails.
    bool IniciaPorta(const char* porta);
    bool FechaPorta();
    bool AcionaGuilhotina(int32_t modo);
    bool ImprimeCodigoBarrasCODABAR(const char* codigo);
    bool ImprimeCodigoBarrasCODE128(const char* codigo);
    bool ImprimeCodigoBarrasCODE39(const char* codigo);
    bool ImprimeCodigoBarrasCODE93(const char* codigo);
    bool ImprimeCodigoBarrasEAN13(const char* codigo);
    bool ImprimeCodigoBarrasEAN8(const char* codigo);
    bool ImprimeCodigoBarrasISBN(const char* codigo);
    bool ImprimeCodigoBarrasITF(const char* codigo);
    bool ImprimeCodigoBarrasMSI(const char* codigo);
    bool ImprimeCodigoBarrasPDF417(int32_t correcao, int32_t altura, int32_t largura, int32_t colunas,
                                   const char* codigo);
    bool ImprimeCodigoBarrasPLESSEY(const char* codigo);
    bool ImprimeCodigoBarrasUPCA(const char* codigo);
    bool ImprimeCodigoBarrasUPCE(const char* codigo);
    bool Le_Status();
    bool AjustaLarguraPapel(int32_t largura);
    bool AutenticaDoc(const char* texto, int32_t espera);
    bool BematechTX(const std::string& texto);
    bool FormataTX(const std::string& texto, int32_t letra, int32_t italico, int32_t sublinhado, int32_t expandido,
                   int32_t enfatizado);
    bool CaracterGrafico(const char* pontos, int32_t tamanho);
    bool ComandoTX(const char* comando, int32_t tamanho);
    bool ConfiguraCodigoBarras(int32_t altura, int32_t largura, int32_t posicao, int32_t fonte, int32_t margem);
    bool ConfiguraModeloImpressora(int32_t modelo);
    bool ConfiguraTamanhoExtrato(int32_t linhas);
    bool EsperaImpressao();
    bool DocumentInserted();
    bool HabilitaExtratoLongo(int32_t habilita);
    bool HabilitaEsperaImpressao(int32_t habilita);
    bool HabilitaPresenterRetratil(int32_t habilita);
    bool ProgramaPresenterRetratil(int32_t espera);
    bool VerificaPapelPresenter();
    bool ImprimeBitmap(const char* arquivo, int32_t modo);
    bool ImprimeBmpEspecial(const char* arquivo, int32_t escalaX, int32_t escalaY, int32_t angulo);
    bool SelectDithering(int32_t tipo);
    bool PrinterReset();
    bool IO_Control(int32_t sinal, bool ligado);
    bool SelecionaQualidadeImpressao(int32_t qualidade);
    bool ConfiguraTaxaSerial(int32_t taxa);
    bool VerificaOnLine();

private:
    eFabricante m_fabricante = eFabricante::Nenhum;
    std::unique_ptr<CCFImpressoraNaoFiscal> m_driver;
};
