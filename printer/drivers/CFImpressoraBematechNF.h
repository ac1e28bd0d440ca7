/*
 * Declares the driver that exposes the vendor's thermal printer library through the common
 * non-fiscal interface. The constructor picks the library from the model family, and the overrides
 * pass their arguments to it by function name. Results are 0 for success and 1 for failure, which
 * differs from the vendor's own convention.
 */
#pragma once

#include "printer/BibliotecaFabricante.h"
#include "printer/CFImpressoraNaoFiscal.h"

// Bematech's thermal printers. Each family of models has its own library; without it every call fails.
class CCFImpressoraBematechNF final : public CCFImpressoraNaoFiscal {
public:
    // A family outside the known range falls back to the first library instead of failing.
    explicit CCFImpressoraBematechNF(int32_t familia);

    // Has to succeed before anything is printed. On failure the port is closed again before the
    // method returns.
    int32_t IniciaPorta(const char* porta) override;
    int32_t FechaPorta() override;
    int32_t AcionaGuilhotina(int32_t modo) override;
    int32_t ImprimeCodigoBarrasCODABAR(const char* codigo) override;
    int32_t ImprimeCodigoBarrasCODE128(const char* codigo) override;
    int32_t ImprimeCodigoBarrasCODE39(const char* codigo) override;
    int32_t ImprimeCodigoBarrasCODE93(const char* codigo) override;
    int32_t ImprimeCodigoBarrasEAN13(const char* codigo) override;
    int32_t ImprimeCodigoBarrasEAN8(const char* codigo) override;
    int32_t ImprimeCodigoBarrasISBN(const char* codigo) override;
    int32_t ImprimeCodigoBarrasITF(const char* codigo) override;
    int32_t ImprimeCodigoBarrasMSI(const char* codigo) override;
    int32_t ImprimeCodigoBarrasPDF417(int32_t correcao, int32_t altura, int32_t largura, int32_t colunas,
                                      const char* codigo) override;
    int32_t ImprimeCodigoBarrasPLESSEY(const char* codigo) override;
    int32_t ImprimeCodigoBarrasUPCA(const char* codigo) override;
    int32_t ImprimeCodigoBarrasUPCE(const char* codigo) override;
    // A fixed success, not a reading of the printer.
    int32_t Le_Status() override;
    int32_t AjustaLarguraPapel(int32_t largura) override;
    int32_t AutenticaDoc(const char* texto, int32_t espera) override;
    int32_t BematechTX(const std::string& texto) override;
    int32_t FormataTX(const std::string& texto, int32_t letra, int32_t italico, int32_t sublinhado, int32_t expandido,
                      int32_t enfatizado) override;
    int32_t CaracterGrafico(const char* pontos, int32_t tamanho) override;
    // comando is a block of tamanho bytes, which may hold any values.
    int32_t ComandoTX(const char* comando, int32_t tamanho) override;
    int32_t ConfiguraCodigoBarras(int32_t altura, int32_t largura, int32_t posicao, int32_t fonte,
                                  int32_t margem) override;
    int32_t ConfiguraModeloImpressora(int32_t modelo) override;
    int32_t ConfiguraTamanhoExtrato(int32_t linhas) override;
    int32_t EsperaImpressao() override;
    int32_t DocumentInserted() override;
    int32_t HabilitaExtratoLongo(int32_t habilita) override;
    int32_t HabilitaEsperaImpressao(int32_t habilita) override;
    int32_t HabilitaPresenterRetratil(int32_t habilita) override;
    int32_t ProgramaPresenterRetratil(int32_t espera) override;
    int32_t VerificaPapelPresenter() override;
    int32_t ImprimeBitmap(const char* arquivo, int32_t modo) override;
    int32_t ImprimeBmpEspecial(const char* arquivo, int32_t escalaX, int32_t escalaY, int32_t angulo) override;
    int32_t SelectDithering(int32_t tipo) override;
    int32_t PrinterReset() override;
    int32_t IO_Control(int32_t sinal, bool ligado) override;
    int32_t SelecionaQualidadeImpressao(int32_t qualidade) override;
    // Reports whether the call was made, not what the library answered.
    int32_t ConfiguraTaxaSerial(int32_t taxa) override;
    // Also a fixed success, so it cannot be used to detect a printer that is switched off.
    int32_t VerificaOnLine() override;

private:
    // Translates the vendor's 1 into 0 and everything else, an uncallable function included, into
    // 1. It is defined in the source file, so it can only be used there.
    template <class... Argumentos>
    int32_t Chama(std::string_view funcao, const Argumentos&... argumentos) const;

    // Chosen in the constructor and not replaced afterwards. It is the only data member this class
    // adds.
    BibliotecaFabricante m_biblioteca;
};
