/*
 * Ties the folder, the start date and the automatic switch to one parameters record, which
 * SetDados loads and GetDados writes back through a pointer that is kept but not owned.
 */
#include "ui/admin/propriedades/CFPropriedadesTabIntegracaoZafirela.h"

CCFPropriedadesTabIntegracaoZafirela::CCFPropriedadesTabIntegracaoZafirela() {
    using R = _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS;
    Monta(Coluna({Controle(m_automatica, "integracaoAutomatica"),
                  Formulario({{"Diretório de Gravação:", Controle(m_diretorio, "diretorioGravacao")},
                              {"Data de Início da Integração:", Fixo(Controle(m_inicio, "inicioIntegracao"))}}),
                  Espaco()}));
    m_vinculo.Texto(m_diretorio, &R::szDiretorioGravacao);
    m_vinculo.Data(m_inicio, &R::ulDataInicioIntegracao);
    m_vinculo.Marca(m_automatica, &R::ucHabilitarIntegracaoAutomatica);
}

void CCFPropriedadesTabIntegracaoZafirela::SetDados(CCFDadosParametrosIntegracaoZafirela* parametros) {
    // Kept for GetDados, so the record has to live until the last store.
    m_parametros = parametros;
    m_vinculo.Carrega(parametros->GetDados());
}

void CCFPropriedadesTabIntegracaoZafirela::GetDados() {
    // Null until SetDados has run, and then nothing is stored.
    if (m_parametros)
        m_vinculo.Guarda(m_parametros->GetDados());
}
