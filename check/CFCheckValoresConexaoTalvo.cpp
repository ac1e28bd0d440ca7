// The run of the ERP-connection family and what its rule tables call.

#include "check/CFCheckValoresConexaoTalvo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "base/settings/Paths.h"
#include "check/CFCheckBuffer.h"
#include "check/TabelasConexaoTalvo.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/ChavesInstalacao.h"
#include "data/files/MsgArquivos.h"
#include "data/records/mestre/FlagCadastro.h"
#include "platform/FileSystem.h"

using namespace Verificacao;
namespace T = TextoVerificacao;

namespace {

constexpr std::string_view kSecao = "CONEXÃO TALVO";

template <class Tabela>
HRESULT Obtem(CCFCheckBuffer& buffer, HRESULT (CCFCheckBuffer::*getter)(Tabela**, bool)) {
    Tabela* tabela = nullptr;
    return (buffer.*getter)(&tabela, false);
}
template <class Tabela>
HRESULT Obtem(CCFCheckBuffer& buffer, HRESULT (CCFCheckBuffer::*getter)(Tabela**)) {
    Tabela* tabela = nullptr;
    return (buffer.*getter)(&tabela);
}

}  // namespace

HRESULT CCFCheckValoresConexaoTalvo::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    if (filtro.ucConexaoTalvo == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    CCFCheckBuffer& b = *m_Buffer;
    using B = CCFCheckBuffer;
    const std::array<std::function<HRESULT()>, 20> passos = {
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferCtrlAtualizacao), kGrupoCtrlAtualizacao); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferEmpresa), kGrupoEmpresa); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferFilial), kGrupoFilial); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferUsuario), kGrupoUsuario); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferCliente), kGrupoCliente); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferVendedor), kGrupoVendedor); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferFormaPagto), kGrupoFormaPagto); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferCondicaoPagto), kGrupoCondicaoPagto); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferMensagem), kGrupoMensagem); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferTabPreco), kGrupoTabelaPreco); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferUnidadeMedida), kGrupoUnidadeMedida); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferProdutoServico), kGrupoProdutoServico); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferCtrlEstoque), kGrupoCtrlEstoque); },
        [&] { return VerificaSaldoEstoque(); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferECF), kGrupoECF); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferEquipamento), kGrupoEquipamento); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferMarcaModelo), kGrupoMarcaModelo); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferCategoria), kGrupoCategoria); },
        [&] { return VerificaGrupo(Obtem(b, &B::GetArqBufferConfiguracoes), kGrupoConfiguracoes); },
        [&] { return VerificaCopiasCompactadas(); },
    };
    HRESULT hr = S_OK;
    for (const auto& passo : passos) {
        hr = passo();
        if (Failed(hr))
            return hr;
    }
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return hr;
}

HRESULT CCFCheckValoresConexaoTalvo::VerificaGrupo(HRESULT buffer, std::span<const ArquivoGrupo> arquivos) {
    if (Failed(buffer)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return buffer;
    }
    const bool local = GetBaseLocal();
    for (const ArquivoGrupo& arquivo : arquivos) {
        const std::string nome = m_Arquivos.GetArq(*arquivo.descricao, local);
        if (!platform::FileExists(nome)) {
            if (arquivo.obrigatorio)
                AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::ArquivoInexistente, arquivo.rotulo));
            continue;
        }
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        VerificaArquivo(nome, *arquivo.regras, arquivo.unico);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
    return S_OK;
}

// ---- Step 14: one balance file per stock control record

HRESULT CCFCheckValoresConexaoTalvo::VerificaSaldoEstoque() {
    constexpr std::string_view kRotulo = "saldo estoque";
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
    CCFArqBufferCtrlEstoque* controles = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferCtrlEstoque(&controles, true); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    const int64_t quantidade =
        std::max<int64_t>(controles->controles.GetLength(), 0) / int64_t{sizeof(REG_CF_CTRL_ESTOQUE)};
    CCFArqBufferSaldoEstoque* saldos = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferSaldoEstoque(&saldos); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    for (int64_t i = 1; i < quantidade; ++i) {
        // The balance files are one walk: a control file grown with junk names as many as it has records.
        if (ArquivoEsgotado()) {
            EncerraArquivoEsgotado(quantidade - i);
            break;
        }
        // The table opens a missing file by creating it, and the check writes nothing into what it checks.
        const auto sequencia = static_cast<uint32_t>(i);
        if (!saldos->ExisteArquivo(sequencia)) {
            ReportaFalhaAbertura(
                PathDentroDe(saldos->GetDiretorio(), CCFArquivos::MontaNome(Catalogo::SaldoEstoque, sequencia)),
                Falha(Msg::ArquivoNaoEncontrado));
            continue;
        }
        if (const HRESULT hr = saldos->Abrir(sequencia, ModoArquivo::Leitura); Failed(hr)) {
            ReportaFalhaAbertura(*saldos, hr);
            continue;
        }
        VerificaRegistroZero(saldos->saldos);
        VerificaRegistros(saldos->saldos, kSaldoEstoque);
        // A file whose records reached the most faults has said how many of them were left, and ends the walk.
        if (ArquivoEsgotado() && saldos->saldos.GetQuantidadeRegistros() > 0)
            break;
    }
    (void)saldos->Fechar();
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    return S_OK;
}

// ---- The compressed copies of the server's tables

HRESULT CCFCheckValoresConexaoTalvo::VerificaCopiasCompactadas() {
    // A terminal expands each copy it downloads and removes it: its replica keeps none.
    if (GetBaseLocal())
        return S_OK;
    constexpr std::string_view kRotulo = "cópias compactadas";
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
    CCFControleArqReplicacao replicacao;
    std::vector<std::string> tabelas;
    if (Failed(replicacao.Inicializa(GetDadosInicializa())) ||
        Failed(replicacao.GetArrayArquivos(FlagCadastro::Todos, tabelas))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return S_OK;
    }
    using enum CCFControleArqReplicacao::Conferencia;
    // The files' times are the machine's, which the installation's clock is shifted from.
    const platform::Time agora = platform::Now() - platform::ClockOffsetOrNone();
    for (const std::string& tabela : tabelas) {
        const std::string copia = AlteraExtensao(tabela, CCFControleArqReplicacao::GetExtencaoCompressao());
        // A folder in the copy's place is no copy a terminal can fetch: it is named as one that does not expand.
        const auto daCopia = platform::GetFileInfo(copia);
        if (!daCopia)
            continue;
        std::string falha;
        switch (CCFControleArqReplicacao::ConfereCopia(copia, &falha)) {
            case Igual: break;
            case Danificada:
                AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::CopiaDanificada, copia, falha));
                break;
            case Diferente: {
                // The table's time after it was read, and the copy's from before: a change of either during the
                // comparison makes the pair look recent.
                const auto daTabela = platform::GetFileInfo(tabela);
                const platform::Time ultima = std::max(daCopia->modified, daTabela ? daTabela->modified : agora);
                // A time further ahead of the clock than a share's may run is no change in the making: a copy
                // stamped hours or years ahead would otherwise pass as being rebuilt for as long.
                const platform::Time depois = platform::Now() - platform::ClockOffsetOrNone();
                const bool recente = agora - ultima < kAssentamentoCopia && ultima - depois < kAssentamentoCopia;
                AdicionaMensagem(recente ? TipoMensagem::Aviso : TipoMensagem::Erro,
                                 FormataMensagem(recente ? T::CopiaRecente : T::CopiaDivergente, copia, tabela));
                break;
            }
        }
    }
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    return S_OK;
}

// ---- Child files

using B = CCFCheckBuffer;

CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoFiliaisUsuario() {
    return ArquivoDaTabela(&B::GetArqBufferUsuario, &CCFArqBufferUsuario::filiais);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoParcelasCondicaoPagto() {
    return ArquivoDaTabela(&B::GetArqBufferCondicaoPagto, &CCFArqBufferCondicaoPagto::parcelas);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoItensTabelaPreco() {
    return ArquivoDaTabela(&B::GetArqBufferTabPreco, &CCFArqBufferTabPreco::itens);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoAliquotasICMS() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::aliquotasICMS);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoAliquotasISS() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::aliquotasISS);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoAliquotasIPI() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::aliquotasIPI);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoAliquotasPisCofins() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::aliquotasPisCofins);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoComposicao() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::composicoes);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoInfoFiscal() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::infosFiscais);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoInfoExtra() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::infosExtras);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoItensGrade() {
    return ArquivoDaTabela(&B::GetArqBufferProdutoServico, &CCFArqBufferProdutoServico::itensGrade);
}
CCFArqEx* CCFCheckValoresConexaoTalvo::ArquivoAliquotasECF() {
    return ArquivoDaTabela(&B::GetArqBufferECF, &CCFArqBufferECF::aliquotas);
}

CCFArqDyn* CCFCheckValoresConexaoTalvo::TextosEquipamento() {
    CCFArqBufferEquipamento* tabela = nullptr;
    if (Failed(m_Buffer->GetArqBufferEquipamento(&tabela, true))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return nullptr;
    }
    return &tabela->textos;
}

CCFArqDyn* CCFCheckValoresConexaoTalvo::TextosMarcaModelo() {
    CCFArqBufferMarcaModelo* tabela = nullptr;
    if (Failed(m_Buffer->GetArqBufferMarcaModelo(&tabela, true))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return nullptr;
    }
    return &tabela->textos;
}

// ---- Rules that read several fields

void CCFCheckValoresConexaoTalvo::VerificaUsuario(const uint8_t* registro) {
    if (std::all_of(registro, registro + sizeof(REG_CF_USUARIO), [](uint8_t byte) { return byte == 0; }))
        return;
    AplicaRegras(registro, kUsuarioAntesDaSenha);
    REG_CF_USUARIO usuario;
    std::memcpy(&usuario, registro, sizeof usuario);
    AplicaMascaraSenha(usuario.szSenha);
    const uint8_t nivel = m_NivelTexto;
    VerificaTexto(reinterpret_cast<const uint8_t*>(usuario.szSenha), sizeof usuario.szSenha, "Senha", true);
    m_NivelTexto = nivel;
    std::memset(usuario.szSenha, 0, sizeof usuario.szSenha);
    AplicaRegras(registro, kUsuarioDepoisDaSenha);
}

void CCFCheckValoresConexaoTalvo::VerificaPonteiroProdutoServico(const uint8_t* registro) {
    constexpr std::string_view kRotulo = "Produto/Serviço";
    REG_CF_PRODUTO_SERVICO_CHAVE chave;
    std::memcpy(&chave, registro, sizeof chave);
    if (chave.ulPonteiroProdutoServico == 0) {
        Reporta(m_NivelTexto, T::CampoZerado, kRotulo);
        return;
    }
    CCFArqBufferProdutoServico* tabela = nullptr;
    if (Failed(m_Buffer->GetArqBufferProdutoServico(&tabela, true))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return;
    }
    REG_CF_PRODUTO_SERVICO produto{};
    if (Failed(tabela->produtos.Le(chave.ulPonteiroProdutoServico, produto)))
        AdicionaMensagem(m_NivelTexto,
                         FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, kRotulo, chave.ulPonteiroProdutoServico));
}

void CCFCheckValoresConexaoTalvo::VerificaCtrlEstoqueAtivo(const uint8_t* registro) {
    // The printer at 4, the COO at 12, the date at 20 and the time at 24.
    uint32_t valores[4];
    std::memcpy(&valores[0], registro + 4, 4);
    std::memcpy(&valores[1], registro + 12, 4);
    std::memcpy(&valores[2], registro + 20, 4);
    std::memcpy(&valores[3], registro + 24, 4);
    if (std::ranges::any_of(valores, [](uint32_t valor) { return valor != 0; }))
        AplicaRegras(registro, kCtrlEstoqueAtivo);
}

void CCFCheckValoresConexaoTalvo::VerificaLogCOOAtualizacao(const uint8_t* registro) {
    uint32_t ecf = 0, numeroCOO = 0, dia = 0;
    std::memcpy(&ecf, registro + 4, 4);
    std::memcpy(&numeroCOO, registro + 12, 4);
    std::memcpy(&dia, registro + 20, 4);
    VerificaPosicaoLogCOOAdiantada(ecf, numeroCOO, dia);
}
