// The company, its branches, and the users with their permissions.

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Filiais = Consulta<&CCFArqBufferFilial::filiais>;
using Usuarios = Consulta<&CCFArqBufferUsuario::usuarios>;

bool VerificaFiltroFilial(uint32_t posicao, const REG_CF_FILIAL& filial, const _REG_CF_FILTRO_FILIALPS& filtro) {
    return !filial.ucExcluido && Atende(filtro.ulPonteiroFilial, posicao) &&
           Atende(filtro.ulPonteiroTalvoFilial, filial.ulPonteiroTalvoFilial) &&
           AtendeCodigo(filtro.szCodigo, filial.szCodigo);
}

// A user lies at the position of its ERP key, so the file has empty records between the users. The import marks them
// deleted, and as deleted records they pass when deleted ones are asked for; one that nobody marked is no user.
bool EhLacunaNaoMarcada(const REG_CF_USUARIO& usuario) {
    return !usuario.ucExcluido && usuario.ulPonteiroTalvoUsuario == 0 && usuario.szApelido[0] == '\0';
}

bool VerificaFiltroUsuario(uint32_t posicao, const REG_CF_USUARIO& usuario, const _REG_CF_FILTRO_USUARIOPS& filtro) {
    if (EhLacunaNaoMarcada(usuario) || (usuario.ucExcluido && !filtro.cLerExcluidos) ||
        !Atende(filtro.ulPonteiroUsuario, posicao) ||
        !Atende(filtro.ulPonteiroTalvoUsuario, usuario.ulPonteiroTalvoUsuario))
        return false;
    if (!filtro.cValidarLogin)
        return AtendeCodigo(filtro.szApelido, usuario.szApelido);
    return IgualSemCaixa(VeCampo(filtro.szApelido), VeCampo(usuario.szApelido)) &&
           IgualSemCaixa(VeCampo(filtro.szSenha), LeSenha(usuario));
}

HRESULT LeUsuarioFilial(CCFArqBufferUsuario& tabela, const REG_CF_USUARIO& reg, _REG_CF_USUARIOPS* usuario) {
    return LeFilhos(tabela.filiais, reg.ulPonteiroFiliais, reg.usQuantidadeFiliais, usuario,
                    &_REG_CF_USUARIOPS::pListaFiliais);
}

std::span<_REG_CF_USUARIO_FILIALPS> FiliaisDe(const _REG_CF_USUARIOPS& usuario) {
    return LeLista(usuario, &_REG_CF_USUARIOPS::pListaFiliais);
}

// Position 0 when the user has no record.
HRESULT ProcuraPermissoes(CCFArqBufferUsuario& tabela, uint32_t usuario, uint32_t& posicao,
                          REG_CF_USUARIO_PERMISSAO& permissoes) {
    return tabela.permissoes.Procura([&](const auto& reg) { return reg.ulPonteiroUsuario == usuario; }, posicao,
                                     permissoes);
}

}  // namespace

HRESULT CServidorConexaoTalvo::FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) {
    return E_NOTIMPL;
}

HRESULT CServidorConexaoTalvo::LeEmpresa(_REG_CF_EMPRESAPS* empresa) {
    *empresa = {};
    REG_CF_EMPRESA reg;
    CF_RETORNA_SE_FALHA(Consulta<&CCFArqBufferEmpresa::empresa>(*this).LeReg(0, reg));
    RegToPs(reg, empresa);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::ExisteFilial(std::string_view codigo, _REG_CF_FILIALPS* filial) {
    _REG_CF_FILTRO_FILIALPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaFiliais, filtro, filial);
}

HRESULT CServidorConexaoTalvo::LeFilial(uint32_t ponteiro, _REG_CF_FILIALPS* filial) {
    return Filiais(*this).Le(ponteiro, filial);
}

HRESULT CServidorConexaoTalvo::BuscaFiliais(const _REG_CF_FILTRO_FILIALPS& filtro, _REG_CF_LISTA_FILIALPS* lista) {
    *lista = {};
    Filiais filiais(*this);
    if (filtro.cDesconsiderarUsuario)
        return filiais.Busca(lista, ComFiltro(VerificaFiltroFilial, filtro));

    CCFDono<_REG_CF_USUARIOPS> usuario;
    CF_RETORNA_SE_FALHA(LeUsuario(GetUsuario(), &usuario));
    std::vector<_REG_CF_FILIALPS> achadas;
    for (const _REG_CF_USUARIO_FILIALPS& entrada : FiliaisDe(usuario)) {
        // An entry that the import could not resolve, or that outlived its branch's record, names no branch; the
        // user keeps the others.
        const uint32_t posicao = entrada.ulPonteiroFilial;
        if (posicao == 0)
            continue;
        REG_CF_FILIAL reg;
        const HRESULT hr = filiais.LeReg(posicao, reg);
        if (hr == Falha(Msg::FimDeArquivo))
            continue;
        CF_RETORNA_SE_FALHA(hr);
        if (VerificaFiltroFilial(posicao, reg, filtro))
            RegToPs(posicao, reg, &achadas.emplace_back());
    }
    DefineLista(*lista, &_REG_CF_LISTA_FILIALPS::pLista, achadas);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::LeUsuario(uint32_t ponteiro, _REG_CF_USUARIOPS* usuario) {
    return Usuarios(*this).Le(ponteiro, usuario, LeUsuarioFilial);
}

HRESULT CServidorConexaoTalvo::BuscaUsuario(const _REG_CF_FILTRO_USUARIOPS& filtro, _REG_CF_LISTA_USUARIOPS* lista) {
    *lista = {};
    Usuarios usuarios(*this);
    std::vector<CCFDono<_REG_CF_USUARIOPS>> achados;
    CF_RETORNA_SE_FALHA(usuarios.Percorre([&](uint32_t posicao, const REG_CF_USUARIO& reg) {
        if (!VerificaFiltroUsuario(posicao, reg, filtro))
            return S_OK;
        CCFDono<_REG_CF_USUARIOPS> usuario;
        CF_RETORNA_SE_FALHA(usuarios.Converte<_REG_CF_USUARIOPS>(posicao, reg, &usuario, LeUsuarioFilial));
        const auto ehAPedida = [&](const auto& filial) { return filial.ulPonteiroFilial == filtro.ulPonteiroFilial; };
        if (filtro.ulPonteiroFilial == 0 || std::ranges::any_of(FiliaisDe(usuario), ehAPedida))
            achados.push_back(std::move(usuario));
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_USUARIOPS::pLista, std::move(achados));
    return S_OK;
}

HRESULT CServidorConexaoTalvo::GravaPermissaoUsuario(uint32_t ponteiroUsuario,
                                                     const _REG_CF_USUARIO_PERMISSAOPS& permissoes) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    // Position 0 is the file's header, which reads as a user of nobody.
    if (ponteiroUsuario == 0)
        return E_INVALIDARG;
    CCFArqBufferUsuario tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_CONEXAO_TALVO, "CServidorConexaoTalvo::GravaPermissaoUsuario"));

    REG_CF_USUARIO usuario;
    CF_RETORNA_SE_FALHA(tabela.usuarios.Le(ponteiroUsuario, usuario));
    uint32_t posicao = 0;
    REG_CF_USUARIO_PERMISSAO reg;
    CF_RETORNA_SE_FALHA(ProcuraPermissoes(tabela, ponteiroUsuario, posicao, reg));
    PsToReg(ponteiroUsuario, usuario.ucExcluido ? _REG_CF_USUARIO_PERMISSAOPS{} : permissoes, &reg);
    CF_RETORNA_SE_FALHA(tabela.permissoes.Grava(posicao, reg));
    return tabela.Conclui();
}

HRESULT CServidorConexaoTalvo::LePermissaoUsuario(uint32_t ponteiroUsuario, _REG_CF_USUARIO_PERMISSAOPS* permissoes) {
    *permissoes = {};
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    Usuarios usuarios(*this);
    REG_CF_USUARIO usuario;
    if (const HRESULT hr = usuarios.LeReg(ponteiroUsuario, usuario); Failed(hr)) {
        if (GetBaseLocal())
            return hr;
        // The ERP lets in a user whom no import has brought yet.
        CF_RETORNA_SE_FALHA(usuarios.Fechar());
        CF_RETORNA_SE_FALHA(GetConexoes()->AtualizarBaseDados(FlagCadastro::Filiais | FlagCadastro::Usuarios));
        CF_RETORNA_SE_FALHA(usuarios.LeReg(ponteiroUsuario, usuario));
    }

    REG_CF_USUARIO_PERMISSAO reg{.ulPonteiroUsuario = ponteiroUsuario};
    if (!usuario.ucExcluido) {
        uint32_t posicao = 0;
        CF_RETORNA_SE_FALHA(ProcuraPermissoes(usuarios, ponteiroUsuario, posicao, reg));
        if (posicao == 0 && usuario.cUsuarioSupervisor)
            reg = TodasAsPermissoes(ponteiroUsuario);
    }
    RegToPs(reg, permissoes);
    return S_OK;
}
