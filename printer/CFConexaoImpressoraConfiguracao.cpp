/*
 * Keeps the printer's settings in the settings file: maker, agreement and serial number as they
 * are, and the PAF serial number and grand total as CRC32 fingerprints. Setters write one entry,
 * and LeInteiro brings the integer ones back with a default for an empty entry. A comparison makes
 * the fingerprint again and sets it against the stored one.
 */
#include "base/Criptografia.h"
#include "base/money/Moeda.h"
#include "base/settings/ArquivoIni.h"
#include "base/text/Texto.h"
#include "printer/CFConexaoImpressora.h"

namespace {

// An entry that is not empty is cast without a look at the enum, so users of the result need a
// default case, as the driver factories have.
template <class Valor>
Valor LeInteiro(IndiceIni indice, Valor padrao) {
    const std::string texto = GetValorIni(indice);
    return texto.empty() ? padrao : static_cast<Valor>(InteiroInicial(texto));
}

// Signed, as the settings file has it.
int32_t ImpressaoDigital(std::string_view texto) {
    return static_cast<int32_t>(CalculaCRC32(texto.data(), texto.size()));
}

// The total is hashed as text with two decimals, so a change of that format would make stored
// fingerprints stop matching.
int32_t ImpressaoDigital(CURRENCY grandeTotal) {
    return ImpressaoDigital(FormataValorDecimais(grandeTotal, 2));
}

}  // namespace

bool CCFConexaoImpressora::SetRegistryFabricante(CFFabricanteImpressora fabricante) {
    return SetValorIniInteiro(IndiceIni::ImpressoraFiscalFabricante, static_cast<int32_t>(fabricante));
}

CCFConexaoImpressora::CFFabricanteImpressora CCFConexaoImpressora::GetRegistryFabricante() {
    return LeInteiro(IndiceIni::ImpressoraFiscalFabricante, CFFabricanteImpressora::Configurado);
}

bool CCFConexaoImpressora::SetRegistyNumeroSerie(std::string_view numeroSerie) {
    return SetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie, numeroSerie);
}

std::string CCFConexaoImpressora::GetRegistryNumeroSerie() {
    return GetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie);
}

bool CCFConexaoImpressora::SetRegistyConvenioImpressora(CFConvenioImpressora convenio) {
    return SetValorIniInteiro(IndiceIni::ImpressoraFiscalConvenio, static_cast<int32_t>(convenio));
}

CCFConexaoImpressora::CFConvenioImpressora CCFConexaoImpressora::GetRegistryConvenioImpressora() {
    return LeInteiro(IndiceIni::ImpressoraFiscalConvenio, CFConvenioImpressora::NaoConfigurado);
}

bool CCFConexaoImpressora::SetRegistyPAF_NumeroSerie(std::string_view numeroSerie) {
    return SetValorIniInteiro(IndiceIni::NumeroSeriePAF, ImpressaoDigital(numeroSerie));
}

// A missing entry is compared as 0; ExisteRegistryPAF_NumeroSerie tells a missing entry from a
// different number.
bool CCFConexaoImpressora::ComparaRegistryPAF_NumeroSerie(std::string_view numeroSerie) {
    return LeInteiro(IndiceIni::NumeroSeriePAF, 0) == ImpressaoDigital(numeroSerie);
}

bool CCFConexaoImpressora::ExisteRegistryPAF_NumeroSerie() {
    return !GetValorIni(IndiceIni::NumeroSeriePAF).empty();
}

bool CCFConexaoImpressora::SetRegistryPAF_GT(CURRENCY grandeTotal) {
    return SetValorIniInteiro(IndiceIni::GT, ImpressaoDigital(grandeTotal));
}

bool CCFConexaoImpressora::ComparaRegistryPAF_GT(CURRENCY grandeTotal) {
    return LeInteiro(IndiceIni::GT, 0) == ImpressaoDigital(grandeTotal);
}
