#include "ui/devices/balanca/CFConexaoBalanca.h"

#include "base/settings/Paths.h"
#include "ui/devices/balanca/MsgBalanca.h"

namespace {

constexpr char kBiblioteca[] = "PXSCALE.dll";

}  // namespace

CCFConexaoBalanca::CCFConexaoBalanca() : m_biblioteca(CarregaDLLSistema(kBiblioteca, TipoSistema::ZQECF)) {
    if (const auto cria = m_biblioteca.Find<FuncaoCriaConexaoBalanca>("PXSCALE_CriaConexao"))
        m_conexao = cria();
}

CCFConexaoBalanca::~CCFConexaoBalanca() {
    if (m_conexao != nullptr)
        m_conexao->Release();
}

bool CCFConexaoBalanca::InstanciaBalanca() {
    return m_conexao != nullptr && m_conexao->InstanciaBalanca();
}

bool CCFConexaoBalanca::LiberaBalanca() {
    return m_conexao != nullptr && m_conexao->LiberaBalanca();
}

bool CCFConexaoBalanca::FazLeitura(REG_PXSCALE_LEITURA* leitura) {
    return m_conexao != nullptr && m_conexao->FazLeitura(leitura);
}

bool CCFConexaoBalanca::GetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes) {
    return m_conexao != nullptr && m_conexao->GetConfiguracoes(configuracoes);
}

bool CCFConexaoBalanca::SetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes) {
    return m_conexao != nullptr && m_conexao->SetConfiguracoes(configuracoes);
}

uint32_t CCFConexaoBalanca::GetCodigoUltimoErro() {
    return m_conexao != nullptr ? m_conexao->GetCodigoUltimoErro() : Msg::BalancaSemBiblioteca;
}

std::string CCFConexaoBalanca::GetNomeBalanca(EModeloBalanca modelo) {
    const platform::Library biblioteca = CarregaDLLSistema(kBiblioteca, TipoSistema::ZQECF);
    const auto nome = biblioteca.Find<FuncaoNomeBalanca>("PXSCALE_NomeBalanca");
    char texto[64] = {};
    if (nome == nullptr || !nome(static_cast<uint32_t>(modelo), texto, sizeof texto))
        return {};
    texto[sizeof texto - 1] = '\0';
    return texto;
}
