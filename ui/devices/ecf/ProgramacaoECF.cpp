/*
 * Works out what a fiscal printer still lacks by comparing the registered rates and forms of
 * payment with those it already holds. The functions keep no state and change neither list; what
 * they return is a new list in the order of the register.
 */
#include "ui/devices/ecf/ProgramacaoECF.h"

#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"

std::string GetNomeNaImpressora(const CCFDadosFormaPagto& forma) {
    return forma.GetTotalizadorTEF().empty() ? forma.GetDescricao() : forma.GetTotalizadorTEF();
}

bool EhFormaVinculada(const CCFDadosFormaPagto& forma) {
    return forma.GetTipoTEF() != 0 || forma.GetTipoConsultaCheque() != 0;
}

CCFArray<CCFDadosEmissorECFAliquota> GetAliquotasNaoProgramadas(
    const CCFArray<CCFDadosEmissorECFAliquota>& cadastradas, const CCFArray<CCFDadosEmissorECFAliquota>& programadas) {
    CCFArray<CCFDadosEmissorECFAliquota> faltam;
    for (const CCFDadosEmissorECFAliquota& aliquota : cadastradas) {
        // A rate is the same only when value and type both agree, so one percentage registered
        // under two types needs both programmed.
        const auto igual = [&](const CCFDadosEmissorECFAliquota& outra) {
            return outra.GetAliquota() == aliquota.GetAliquota() &&
                   outra.GetTipoAliquota() == aliquota.GetTipoAliquota();
        };
        if (std::ranges::none_of(programadas, igual))
            faltam.Adiciona(aliquota);
    }
    return faltam;
}

CCFArray<CCFDadosFormaPagto> GetFormasNaoProgramadas(const CCFArray<CCFDadosFormaPagto>& cadastradas,
                                                     const REG_PXPRINT_LISTA_FORMA_PAGAMENTO& programadas,
                                                     uint32_t tamanhoMaximoNome) {
    std::set<std::string> naImpressora, listadas;
    // The printer's names are gathered first, so that each registered form costs one lookup.
    for (const REG_PXPRINT_FORMA_PAGAMENTO& forma : programadas)
        naImpressora.insert(LeCampo(forma.szNome));
    CCFArray<CCFDadosFormaPagto> faltam;
    for (const CCFDadosFormaPagto& forma : cadastradas) {
        const std::string nome = GetNomeNaImpressora(forma);
        // The printer holds names cut to its limit, so the cut name is what is looked up: with a
        // limit of 4, "Cartao" is found as "Cart". The insertion comes second and fails for a full
        // name already listed, which keeps forms sharing a totalizer from being returned twice.
        if (!naImpressora.contains(Esquerda(nome, tamanhoMaximoNome)) && listadas.insert(nome).second)
            faltam.Adiciona(forma);
    }
    return faltam;
}
