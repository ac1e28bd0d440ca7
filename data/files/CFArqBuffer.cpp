#include "data/files/CFArqBuffer.h"

#include <algorithm>
#include <ranges>

#include "base/Trace.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/files/MsgArquivos.h"
#include "platform/FileSystem.h"

namespace {

// A table whose records start again keeps its texts: its text file opens only to read.
ModoArquivo ModoDoMembro(const CCFArqBase& arquivo, ModoArquivo modo) {
    const bool textos = dynamic_cast<const CCFArqDyn*>(&arquivo) != nullptr;
    return textos && modo == ModoArquivo::Recriacao ? ModoArquivo::Leitura : modo;
}

}  // namespace

CCFArqBuffer::CCFArqBuffer(const CZQInicializador& dono, bool local, bool transferencia)
    : m_local(local), m_transferencia(transferencia) {
    Inicializa(dono.GetDadosInicializa());
}

HRESULT CCFArqBuffer::OnInicializa() {
    CF_RETORNA_SE_FALHA(m_arquivos.Inicializa(GetDadosInicializa()));
    m_diretorioMarca = m_arquivos.GetDiretorioMarca(m_local);
    return VerificaInicializacao();
}

HRESULT CCFArqBuffer::OnFinaliza() {
    CF_RETORNA_SE_FALHA(Conclui());
    m_local = m_transferencia = false;
    m_diretorioMarca.clear();
    return m_arquivos.Finaliza();
}

HRESULT CCFArqBuffer::VerificaInicializacao() const {
    if (m_diretorioMarca.empty())
        return Falha(m_local ? Msg::BaseLocalSemDiretorio : Msg::EmpresaSemDiretorio);
    return S_OK;
}

std::string CCFArqBuffer::GetDiretorio() const {
    const bool transferencia = m_transferencia && GetDescricao().transferencia == Transferencia::Atendida;
    return transferencia ? m_arquivos.GetDiretorio(m_local, true) : m_diretorioMarca;
}

const DescricaoArquivo& CCFArqBuffer::GetDescricao(const CCFArqBase* arquivo) const {
    const auto membro = arquivo ? std::ranges::find(m_membros, arquivo, &Entrada::arquivo) : m_membros.begin();
    if (membro == m_membros.end())
        throw std::invalid_argument("not a file of this table");
    return *membro->descricao;
}

HRESULT CCFArqBuffer::Marcar(GrupoMarca grupo, std::string_view origem) {
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    return m_marca.Marcar(m_diretorioMarca, grupo, origem);
}

HRESULT CCFArqBuffer::RecuperaSemMarca() const {
    return m_marca.EstaMarcado() ? S_OK : CCFArqIntencao::RecuperaParaLeitor(m_diretorioMarca);
}

HRESULT CCFArqBuffer::AbreTodos(uint32_t periodo, ModoArquivo modo) {
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    if (m_abertura == Abertura{periodo, modo})
        return S_OK;
    CF_RETORNA_SE_FALHA(Abre(periodo, modo, [](const CCFArqBase&) { return true; }));
    m_abertura = {periodo, modo};
    return S_OK;
}

HRESULT CCFArqBuffer::AbreAlguns(ModoArquivo modo, std::span<CCFArqBase* const> arquivos) {
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    for (const CCFArqBase* arquivo : arquivos)
        GetDescricao(arquivo);  // a file of another table is refused before anything closes
    // The others are still looked at as Abrir opens them: one that is missing is made, and one in whose place no file
    // can be opened (a folder, a name that cannot be reached) fails the opening, naming it; so they are opened now.
    return Abre(0, modo, [&](const CCFArqBase& membro) {
        if (std::ranges::find(arquivos, &membro) != arquivos.end())
            return true;
        const std::optional<platform::FileInfo> info = platform::GetFileInfo(membro.GetNome());
        return !info || info->isFolder;
    });
}

HRESULT CCFArqBuffer::Abre(uint32_t periodo, ModoArquivo modo, const std::function<bool(const CCFArqBase&)>& abre) {
    CF_RETORNA_SE_FALHA(Fechar());
    CF_RETORNA_SE_FALHA(RecuperaSemMarca());

    // All are named before any is opened, so that after a failure none can reopen itself on the previous period.
    const std::string diretorio = GetDiretorio();
    for (const auto& [arquivo, descricao] : m_membros) {
        const std::string nome = PathDentroDe(diretorio, CCFArquivos::MontaNome(*descricao, periodo));
        CF_RETORNA_SE_FALHA(arquivo->Aponta(nome, ModoDoMembro(*arquivo, modo), descricao->criacao));
    }
    std::vector<CCFArqBase*> abertos;
    for (const Entrada& membro : m_membros) {
        if (!abre(*membro.arquivo))
            continue;
        if (const HRESULT hr = membro.arquivo->AbrirArquivo(); Failed(hr)) {
            m_naoAberto = membro.arquivo->GetNome();
            std::ignore = Fechar();
            return hr;
        }
        abertos.push_back(membro.arquivo);
    }
    if (modo == ModoArquivo::Leitura)
        CCFArqBase::MedeParaLeitor(abertos);
    return S_OK;
}

HRESULT CCFArqBuffer::AbreUm(CCFArqBase& arquivo, ModoArquivo modo, Criacao criacao) {
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    m_abertura.reset();
    CF_RETORNA_SE_FALHA(RecuperaSemMarca());
    const std::string nome = PathDentroDe(GetDiretorio(), GetDescricao(&arquivo).nome);
    CF_RETORNA_SE_FALHA(arquivo.Aponta(nome, ModoDoMembro(arquivo, modo), criacao));
    const HRESULT hr = arquivo.AbrirArquivo();
    if (Failed(hr))
        m_naoAberto = arquivo.GetNome();
    return hr;
}

bool CCFArqBuffer::Existe(const CCFArqBase* arquivo, uint32_t periodo) const {
    const std::string nome = CCFArquivos::MontaNome(GetDescricao(arquivo), periodo);
    return platform::GetFileInfo(PathDentroDe(GetDiretorio(), nome)).has_value();
}

HRESULT CCFArqBuffer::Sincroniza() {
    for (const Entrada& membro : m_membros | std::views::reverse)
        CF_RETORNA_SE_FALHA(membro.arquivo->Sincroniza());
    return S_OK;
}

HRESULT CCFArqBuffer::Fechar() {
    m_abertura.reset();
    HRESULT resultado = S_OK;
    for (const Entrada& membro : m_membros | std::views::reverse) {
        if (const HRESULT hr = membro.arquivo->Fechar(); Succeeded(resultado))
            resultado = hr;
    }
    return resultado;
}

HRESULT CCFArqBuffer::Conclui() {
    const HRESULT hr = Fechar();
    m_marca.Desmarcar();
    // A step of a method of steps ends with its lock: one that could not stand is the end's failure.
    return Failed(hr) ? hr : CCFEscopoMetodo::FalhaDosPassos();
}

namespace {

bool EhPeriodo(Periodicidade periodicidade, uint32_t periodo) {
    switch (periodicidade) {
        case Periodicidade::Diario:
            return periodo > 10000 && periodo <= 99991231 && periodo % 100 != 0 && CCFDataEx(periodo).EhDataValida();
        case Periodicidade::Mensal:
            return periodo > 100 && periodo <= 999912 && periodo % 100 >= 1 && periodo % 100 <= 12;
        case Periodicidade::Sequencial: {
            // Its name holds the sequence in so many digits: a longer one would be cut to another's name.
            uint64_t limite = 1;
            for (uint16_t i = 0; i < CCFArquivos::kDigitosSequencia; ++i)
                limite *= 10;
            return periodo >= 1 && periodo < limite;
        }
        case Periodicidade::Unico: break;
    }
    return true;
}

}  // namespace

HRESULT CCFArqBufferPeriodo::Abrir(uint32_t periodo, ModoArquivo modo) {
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    if (!EhPeriodo(GetDescricao().periodicidade, periodo)) {
        GravaTrace("Abertura recusada: %u não é um período da tabela %s", periodo, std::string(GetDescricao().nome));
        return Falha(Msg::AberturaInvalida);
    }
    return AbreTodos(periodo, modo);
}

bool CCFArqBufferPeriodo::ExistePeriodo(uint32_t periodo) const {
    const std::string nome = CCFArquivos::MontaNome(GetDescricao(), periodo);
    const std::optional<platform::FileInfo> info = platform::GetFileInfo(PathDentroDe(GetDiretorio(), nome));
    return info && !info->isFolder;
}

HRESULT CCFArqBufferPeriodo::ListaPeriodos(std::vector<uint32_t>& periodos, uint32_t primeiro, uint32_t ultimo) const {
    periodos.clear();
    CF_RETORNA_SE_FALHA(VerificaInicializacao());
    // The commonest search is for one day, and the folder holds some twenty files for each day of the shop's life.
    if (primeiro == ultimo) {
        if (ExisteArquivo(primeiro))
            periodos.push_back(primeiro);
        return S_OK;
    }
    CF_RETORNA_SE_FALHA(CCFArquivos::ListaPeriodos(GetDiretorio(), GetDescricao(), periodos));
    std::erase_if(periodos, [&](uint32_t periodo) { return periodo < primeiro || periodo > ultimo; });
    return S_OK;
}
