/*
 * Rebuilds the branch settings and the discount limits as a pair in the transfer folder, then
 * copies both over the current files. Each branch's run of limits is read by its position and
 * count and appended to the new limit file, so limits that no branch points to are simply not
 * carried over. Executa needs the base class's initialisation first.
 */
#include "data/files/conversion/CFExpurgaDependenciasMestreFilial.h"

#include "base/settings/Paths.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/CFConversaoBase.h"
#include "data/files/records/RegMestre.h"

namespace {

struct ArquivosFilial {
    CCFArqRegistros<REG_CF_MESTRE_FILIAL> filiais;
    CCFArqRegistros<REG_CF_LIMITE_DESCONTO> limites;

    HRESULT Abrir(const CCFArquivos& nomes, bool transferencia, ModoArquivo modo) {
        CF_RETORNA_SE_FALHA(
            filiais.Abrir(nomes.GetArqMestreFilial(/*local=*/false, transferencia), modo, Criacao::SeFaltar));
        return limites.Abrir(nomes.GetArqLimiteDesconto(/*local=*/false, transferencia), modo, Criacao::SeFaltar);
    }
};

HRESULT MontaNovosArquivos(const CCFArquivos& nomes) {
    ArquivosFilial atuais;
    ArquivosFilial novos;
    CF_RETORNA_SE_FALHA(atuais.Abrir(nomes, /*transferencia=*/false, ModoArquivo::Leitura));
    CF_RETORNA_SE_FALHA(novos.Abrir(nomes, /*transferencia=*/true, ModoArquivo::Gravacao));
    CF_RETORNA_SE_FALHA(atuais.filiais.Percorre([&](uint32_t, const REG_CF_MESTRE_FILIAL& lida) {
        std::vector<REG_CF_LIMITE_DESCONTO> limites;
        CF_RETORNA_SE_FALHA(atuais.limites.LeLista(lida.ulPosicaoLimiteDesconto, lida.usQtdLimiteDesconto, limites));
        uint32_t primeiro = 0;
        CF_RETORNA_SE_FALHA(novos.limites.AcrescentaLista(std::move(limites), primeiro));
        REG_CF_MESTRE_FILIAL filial = lida;
        // The limits dropped before this run shift its start, so the branch takes the position
        // that the append gave; the count stays as read.
        filial.ulPosicaoLimiteDesconto = primeiro;
        return novos.filiais.AcrescentaDerivado(lida, filial);
    }));
    // Closed by hand so that a failed close is returned before Executa marks the work as finished.
    CF_RETORNA_SE_FALHA(novos.limites.Fechar());
    return novos.filiais.Fechar();
}

}  // namespace

HRESULT CCFExpurgaDependenciasMestreFilial::Executa() {
    if (!EstaInicializado())
        return E_UNEXPECTED;
    CF_RETORNA_SE_FALHA(MontaNovosArquivos(m_arquivos));
    // Half of the pair copied back would point the branches into the wrong limits, so a copy that stops is completed
    // by the next conversion run, and the services stay away until then.
    const std::string trabalho = m_arquivos.GetDiretorioTransferencia();
    CF_RETORNA_SE_FALHA(MarcaTrabalhoConcluido(trabalho, kFamiliaExpurgo, 0));
    if (!CopiaTransferenciaParaDados(GetEmpresa(), /*replicado=*/false))
        return Falha(Msg::ErroDeArquivo);
    // Reached only after a successful copy; a failed one returns above with the mark still set.
    return DesmarcaTrabalhoConcluido(trabalho);
}
