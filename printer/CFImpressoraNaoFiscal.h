#pragma once

#include <cstdint>
#include <string>

// The driver of a non-fiscal receipt printer. Every operation answers 0 for success. The integers mean what the maker's
// manual says: they are only passed on.
class CCFImpressoraNaoFiscal {
public:
    virtual ~CCFImpressoraNaoFiscal() = default;

    virtual int32_t IniciaPorta(const char* porta) = 0;
    virtual int32_t FechaPorta() = 0;
    virtual int32_t AcionaGuilhotina(int32_t modo) = 0;
    virtual int32_t ImprimeCodigoBarrasCODABAR(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasCODE128(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasCODE39(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasCODE93(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasEAN13(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasEAN8(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasISBN(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasITF(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasMSI(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasPDF417(int32_t correcao, int32_t altura, int32_t largura, int32_t colunas,
                                              const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasPLESSEY(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasUPCA(const char* codigo) = 0;
    virtual int32_t ImprimeCodigoBarrasUPCE(const char* codigo) = 0;
    virtual int32_t Le_Status() = 0;
    virtual int32_t AjustaLarguraPapel(int32_t largura) = 0;
    virtual int32_t AutenticaDoc(const char* texto, int32_t espera) = 0;
    virtual int32_t BematechTX(const std::string& texto) = 0;
    virtual int32_t FormataTX(const std::string& texto, int32_t letra, int32_t italico, int32_t sublinhado,
                              int32_t expandido, int32_t enfatizado) = 0;
    virtual int32_t CaracterGrafico(const char* pontos, int32_t tamanho) = 0;
    virtual int32_t ComandoTX(const char* comando, int32_t tamanho) = 0;
    virtual int32_t ConfiguraCodigoBarras(int32_t altura, int32_t largura, int32_t posicao, int32_t fonte,
                                          int32_t margem) = 0;
    virtual int32_t ConfiguraModeloImpressora(int32_t modelo) = 0;
    virtual int32_t ConfiguraTamanhoExtrato(int32_t linhas) = 0;
    virtual int32_t EsperaImpressao() = 0;
    virtual int32_t DocumentInserted() = 0;
    virtual int32_t HabilitaExtratoLongo(int32_t habilita) = 0;
    virtual int32_t HabilitaEsperaImpressao(int32_t habilita) = 0;
    virtual int32_t HabilitaPresenterRetratil(int32_t habilita) = 0;
    virtual int32_t ProgramaPresenterRetratil(int32_t espera) = 0;
    virtual int32_t VerificaPapelPresenter() = 0;
    virtual int32_t ImprimeBitmap(const char* arquivo, int32_t modo) = 0;
    virtual int32_t ImprimeBmpEspecial(const char* arquivo, int32_t escalaX, int32_t escalaY, int32_t angulo) = 0;
    virtual int32_t SelectDithering(int32_t tipo) = 0;
    virtual int32_t PrinterReset() = 0;
    virtual int32_t IO_Control(int32_t sinal, bool ligado) = 0;
    virtual int32_t SelecionaQualidadeImpressao(int32_t qualidade) = 0;
    virtual int32_t ConfiguraTaxaSerial(int32_t taxa) = 0;
    virtual int32_t VerificaOnLine() = 0;
};
