#include "printer/CFConexaoImpNaoFiscal.h"

#include "base/settings/ArquivoIni.h"
#include "base/text/Texto.h"
#include "printer/drivers/CFImpressoraBematechNF.h"

CCFConexaoImpNaoFiscal::CCFConexaoImpNaoFiscal() = default;
CCFConexaoImpNaoFiscal::~CCFConexaoImpNaoFiscal() = default;

bool CCFConexaoImpNaoFiscal::Inicializa(eFabricante fabricante) {
    if (EstaInicializada())
        return true;
    m_fabricante = fabricante;
    if (fabricante < eFabricante::Familia1 || fabricante > eFabricante::Familia3)
        return false;
    m_driver = std::make_unique<CCFImpressoraBematechNF>(static_cast<int32_t>(fabricante));
    return true;
}

void CCFConexaoImpNaoFiscal::Finaliza() {
    m_driver.reset();
    m_fabricante = eFabricante::Nenhum;
}

bool CCFConexaoImpNaoFiscal::EstaInicializada() const {
    return m_driver && m_fabricante != eFabricante::Nenhum;
}

bool CCFConexaoImpNaoFiscal::SetRegistryModeloPorta(std::string_view modelo, std::string_view porta,
                                                    bool imprimeAoGravar, bool utiliza) {
    return SetValorIni(IndiceIni::ImpressoraNaoFiscalModelo, modelo) &&
           SetValorIni(IndiceIni::ImpressoraNaoFiscalPorta, porta) &&
           SetValorIniInteiro(IndiceIni::ImpressoraNaoFiscalUtiliza, utiliza) &&
           SetValorIniInteiro(IndiceIni::ImpressoraNaoFiscalImprimeAoGravar, imprimeAoGravar);
}

bool CCFConexaoImpNaoFiscal::GetRegistryModeloPorta(std::string* modelo, std::string* porta) {
    *modelo = GetRegistryModelo();
    *porta = GetRegistryPorta();
    return true;
}

std::string CCFConexaoImpNaoFiscal::GetRegistryModelo() {
    return GetValorIni(IndiceIni::ImpressoraNaoFiscalModelo);
}

std::string CCFConexaoImpNaoFiscal::GetRegistryPorta() {
    return GetValorIni(IndiceIni::ImpressoraNaoFiscalPorta);
}

bool CCFConexaoImpNaoFiscal::GetRegistryUsaImpNaoFiscal() {
    return InteiroInicial(GetValorIni(IndiceIni::ImpressoraNaoFiscalUtiliza)) == 1;
}

bool CCFConexaoImpNaoFiscal::GetRegistryImprimeAoGravar() {
    return InteiroInicial(GetValorIni(IndiceIni::ImpressoraNaoFiscalImprimeAoGravar)) == 1;
}

bool CCFConexaoImpNaoFiscal::IniciaPorta(const char* porta) {
    return EstaInicializada() && m_driver->IniciaPorta(porta) == 0;
}

bool CCFConexaoImpNaoFiscal::FechaPorta() {
    return EstaInicializada() && m_driver->FechaPorta() == 0;
}

bool CCFConexaoImpNaoFiscal::AcionaGuilhotina(int32_t modo) {
    return EstaInicializada() && m_driver->AcionaGuilhotina(modo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasCODABAR(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasCODABAR(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasCODE128(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasCODE128(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasCODE39(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasCODE39(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasCODE93(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasCODE93(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasEAN13(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasEAN13(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasEAN8(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasEAN8(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasISBN(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasISBN(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasITF(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasITF(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasMSI(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasMSI(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasPDF417(int32_t correcao, int32_t altura, int32_t largura,
                                                       int32_t colunas, const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasPDF417(correcao, altura, largura, colunas, codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasPLESSEY(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasPLESSEY(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasUPCA(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasUPCA(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeCodigoBarrasUPCE(const char* codigo) {
    return EstaInicializada() && m_driver->ImprimeCodigoBarrasUPCE(codigo) == 0;
}

bool CCFConexaoImpNaoFiscal::Le_Status() {
    return EstaInicializada() && m_driver->Le_Status() == 0;
}

bool CCFConexaoImpNaoFiscal::AjustaLarguraPapel(int32_t largura) {
    return EstaInicializada() && m_driver->AjustaLarguraPapel(largura) == 0;
}

bool CCFConexaoImpNaoFiscal::AutenticaDoc(const char* texto, int32_t espera) {
    return EstaInicializada() && m_driver->AutenticaDoc(texto, espera) == 0;
}

bool CCFConexaoImpNaoFiscal::BematechTX(const std::string& texto) {
    return EstaInicializada() && m_driver->BematechTX(texto) == 0;
}

bool CCFConexaoImpNaoFiscal::FormataTX(const std::string& texto, int32_t letra, int32_t italico, int32_t sublinhado,
                                       int32_t expandido, int32_t enfatizado) {
    return EstaInicializada() && m_driver->FormataTX(texto, letra, italico, sublinhado, expandido, enfatizado) == 0;
}

bool CCFConexaoImpNaoFiscal::CaracterGrafico(const char* pontos, int32_t tamanho) {
    return EstaInicializada() && m_driver->CaracterGrafico(pontos, tamanho) == 0;
}

bool CCFConexaoImpNaoFiscal::ComandoTX(const char* comando, int32_t tamanho) {
    return EstaInicializada() && m_driver->ComandoTX(comando, tamanho) == 0;
}

bool CCFConexaoImpNaoFiscal::ConfiguraCodigoBarras(int32_t altura, int32_t largura, int32_t posicao, int32_t fonte,
                                                   int32_t margem) {
    return EstaInicializada() && m_driver->ConfiguraCodigoBarras(altura, largura, posicao, fonte, margem) == 0;
}

bool CCFConexaoImpNaoFiscal::ConfiguraModeloImpressora(int32_t modelo) {
    return EstaInicializada() && m_driver->ConfiguraModeloImpressora(modelo) == 0;
}

bool CCFConexaoImpNaoFiscal::ConfiguraTamanhoExtrato(int32_t linhas) {
    return EstaInicializada() && m_driver->ConfiguraTamanhoExtrato(linhas) == 0;
}

bool CCFConexaoImpNaoFiscal::EsperaImpressao() {
    return EstaInicializada() && m_driver->EsperaImpressao() == 0;
}

bool CCFConexaoImpNaoFiscal::DocumentInserted() {
    return EstaInicializada() && m_driver->DocumentInserted() == 0;
}

bool CCFConexaoImpNaoFiscal::HabilitaExtratoLongo(int32_t habilita) {
    return EstaInicializada() && m_driver->HabilitaExtratoLongo(habilita) == 0;
}

bool CCFConexaoImpNaoFiscal::HabilitaEsperaImpressao(int32_t habilita) {
    return EstaInicializada() && m_driver->HabilitaEsperaImpressao(habilita) == 0;
}

bool CCFConexaoImpNaoFiscal::HabilitaPresenterRetratil(int32_t habilita) {
    return EstaInicializada() && m_driver->HabilitaPresenterRetratil(habilita) == 0;
}

bool CCFConexaoImpNaoFiscal::ProgramaPresenterRetratil(int32_t espera) {
    return EstaInicializada() && m_driver->ProgramaPresenterRetratil(espera) == 0;
}

bool CCFConexaoImpNaoFiscal::VerificaPapelPresenter() {
    return EstaInicializada() && m_driver->VerificaPapelPresenter() == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeBitmap(const char* arquivo, int32_t modo) {
    return EstaInicializada() && m_driver->ImprimeBitmap(arquivo, modo) == 0;
}

bool CCFConexaoImpNaoFiscal::ImprimeBmpEspecial(const char* arquivo, int32_t escalaX, int32_t escalaY, int32_t angulo) {
    return EstaInicializada() && m_driver->ImprimeBmpEspecial(arquivo, escalaX, escalaY, angulo) == 0;
}

bool CCFConexaoImpNaoFiscal::SelectDithering(int32_t tipo) {
    return EstaInicializada() && m_driver->SelectDithering(tipo) == 0;
}

bool CCFConexaoImpNaoFiscal::PrinterReset() {
    return EstaInicializada() && m_driver->PrinterReset() == 0;
}

bool CCFConexaoImpNaoFiscal::IO_Control(int32_t sinal, bool ligado) {
    return EstaInicializada() && m_driver->IO_Control(sinal, ligado) == 0;
}

bool CCFConexaoImpNaoFiscal::SelecionaQualidadeImpressao(int32_t qualidade) {
    return EstaInicializada() && m_driver->SelecionaQualidadeImpressao(qualidade) == 0;
}

bool CCFConexaoImpNaoFiscal::ConfiguraTaxaSerial(int32_t taxa) {
    return EstaInicializada() && m_driver->ConfiguraTaxaSerial(taxa) == 0;
}

bool CCFConexaoImpNaoFiscal::VerificaOnLine() {
    return EstaInicializada() && m_driver->VerificaOnLine() == 0;
}
