// The daily summaries, layouts 1 and 2, which share their bytes.

#include "data/files/conversion/PassosConversao.h"

namespace {

// A summary stored without its COO range gets the Z reduction's COO for both ends.
void ConverteRegistroMapaResumo(const REG_CF_MAPA_RESUMO& antigo, REG_CF_MAPA_RESUMO& novo) {
    constexpr size_t kBytesMantidos = 223;  // the rest, up to the seal, was never written by layout 1
    static_assert(offsetof(REG_CF_MAPA_RESUMO, ulCOOFinal) + sizeof(uint32_t) <= kBytesMantidos);
    std::memcpy(&novo, &antigo, kBytesMantidos);
    if (novo.ulCOOInicial == 0 && novo.ulCOOFinal == 0)
        novo.ulCOOInicial = novo.ulCOOFinal = novo.ulCOOReducaoZ;
}

HRESULT MapaResumoV01pV02(CCFConversaoBase& conversao) {
    constexpr size_t kCaracteresDia = 12;
    for (const std::string& arquivo :
         conversao.ListaArquivosPeriodo(conversao.GetArq(Catalogo::MapaResumo), kCaracteresDia)) {
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_MAPA_RESUMO, REG_CF_MAPA_RESUMO>(
            arquivo, conversao.NoTrabalho(arquivo), ConverteRegistroMapaResumo)));
    }
    return S_OK;
}

constexpr PassoConversao kPassos[] = {{2, MapaResumoV01pV02}};

}  // namespace

const FamiliaConversao kConversaoMapaResumo{FamiliaVersao::MapaResumo, kPassos};
