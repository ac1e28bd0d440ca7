#include "check/CFCheckValoresPeriodo.h"

#include <vector>

#include "check/TextosVerificacao.h"
#include "data/files/CFArqEx.h"

namespace T = TextoVerificacao;

bool CCFCheckValoresPeriodo::VerificaArquivosPeriodo(const DescricaoArquivo& arquivo,
                                                     const Verificacao::TabelaRegras& regras, uint32_t mes) {
    const bool diario = arquivo.periodicidade == Periodicidade::Diario;
    const std::string raiz = m_Arquivos.GetArq(arquivo, GetBaseLocal());
    std::vector<uint32_t> periodos;
    (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(GetBaseLocal()), arquivo, periodos);
    for (const uint32_t periodo : periodos) {
        if (periodo == 0 || (mes != 0 && (diario ? periodo / 100 : periodo) != mes))
            continue;
        m_PeriodoArquivo = periodo;
        CCFArqEx registros(regras.tamanhoRegistro);
        const std::string nome =
            diario ? CCFArquivos::MontaArquivoDMA(raiz, periodo) : CCFArquivos::MontaArquivoMA(raiz, periodo);
        if (!AbreArquivo(registros, nome, regras.tamanhoRegistro))
            return false;
        AdicionaMensagem(TipoMensagem::Informacao,
                         FormataMensagem(diario ? T::MovimentosDia : T::MovimentosMes, periodo));
        VerificaRegistroZero(registros);
        VerificaRegistros(registros, regras);
        (void)registros.Fechar();
    }
    return true;
}
