// The equipment, brands and models that service orders refer to.

#include "data/files/MsgArquivos.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Equipamentos = Consulta<&CCFArqBufferEquipamento::equipamentos>;
using MarcasModelos = Consulta<&CCFArqBufferMarcaModelo::marcasModelos>;

// Pointer 0 is the empty text; any other must lead to a record.
template <class Ps>
HRESULT LeTextoGravado(CCFArqDyn& textos, int64_t ponteiro, Ps* ps, char* Ps::*bloco) {
    if (ponteiro != 0 && textos.GetTamanhoRegistro(ponteiro) == 0)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    std::string texto;
    CF_RETORNA_SE_FALHA(textos.Le(ponteiro, texto));
    // The block's 16-bit count includes the terminator.
    DefineTexto(*ps, bloco, std::string_view(texto.c_str()).substr(0, UINT16_MAX - 1));
    return S_OK;
}

HRESULT LeDescricaoEquipamento(CCFArqBufferEquipamento& tabela, const REG_CF_EQUIPAMENTO& reg,
                               _REG_CF_EQUIPAMENTOPS* ps) {
    return LeTextoGravado(tabela.textos, reg.llPonteiroDescricao, ps, &_REG_CF_EQUIPAMENTOPS::pregDescricao);
}

HRESULT LeCodigoMarcaModelo(CCFArqBufferMarcaModelo& tabela, const REG_CF_MARCA_MODELO& reg,
                            _REG_CF_MARCA_MODELOPS* ps) {
    return LeTextoGravado(tabela.textos, reg.llPonteiroCodigo, ps, &_REG_CF_MARCA_MODELOPS::pregCodigo);
}

HRESULT LeDescricaoMarcaModelo(CCFArqBufferMarcaModelo& tabela, const REG_CF_MARCA_MODELO& reg,
                               _REG_CF_MARCA_MODELOPS* ps) {
    return LeTextoGravado(tabela.textos, reg.llPonteiroDescricao, ps, &_REG_CF_MARCA_MODELOPS::pregDescricao);
}

bool VerificaFiltroEquipamento(uint32_t, const REG_CF_EQUIPAMENTO& reg, const _REG_CF_FILTRO_EQUIPAMENTOPS& filtro) {
    return Atende(filtro.ulPonteiroTalvoEquipamento, reg.ulPonteiroTalvoEquipamento) &&
           AtendeCodigo(filtro.szCodigo, reg.szCodigo);
}

}  // namespace

HRESULT CServidorConexaoTalvo::LeEquipamento(uint32_t ponteiro, _REG_CF_EQUIPAMENTOPS* equipamento) {
    return Equipamentos(*this).Le(ponteiro, equipamento, LeDescricaoEquipamento);
}

HRESULT CServidorConexaoTalvo::ExisteEquipamento(std::string_view codigo, _REG_CF_EQUIPAMENTOPS* equipamento) {
    _REG_CF_FILTRO_EQUIPAMENTOPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaEquipamentos, filtro, equipamento);
}

HRESULT CServidorConexaoTalvo::BuscaEquipamentos(const _REG_CF_FILTRO_EQUIPAMENTOPS& filtro,
                                                 _REG_CF_LISTA_EQUIPAMENTOPS* lista) {
    return Equipamentos(*this).Busca(lista, ComFiltro(VerificaFiltroEquipamento, filtro), LeDescricaoEquipamento);
}

HRESULT CServidorConexaoTalvo::LeMarcaModelo(uint32_t ponteiro, _REG_CF_MARCA_MODELOPS* marcaModelo) {
    return MarcasModelos(*this).Le(ponteiro, marcaModelo, [](auto& tabela, const auto& reg, auto* ps) {
        CF_RETORNA_SE_FALHA(LeCodigoMarcaModelo(tabela, reg, ps));
        return LeDescricaoMarcaModelo(tabela, reg, ps);
    });
}

HRESULT CServidorConexaoTalvo::ExisteMarcaModelo(uint8_t tipos, std::string_view codigo,
                                                 _REG_CF_MARCA_MODELOPS* marcaModelo) {
    *marcaModelo = {};
    if (codigo.size() >= UINT16_MAX)
        return S_OK;  // longer than any code
    CCFDono<_REG_CF_FILTRO_MARCA_MODELOPS> filtro;
    filtro.ucTipoMarcaModelo = tipos;
    DefineTexto(filtro, &_REG_CF_FILTRO_MARCA_MODELOPS::pregCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaMarcaModelo, filtro, marcaModelo);
}

HRESULT CServidorConexaoTalvo::BuscaMarcaModelo(const _REG_CF_FILTRO_MARCA_MODELOPS& filtro,
                                                _REG_CF_LISTA_MARCA_MODELOPS* lista) {
    *lista = {};
    using Ps = _REG_CF_MARCA_MODELOPS;
    const std::string_view codigo = LeTexto(filtro, &_REG_CF_FILTRO_MARCA_MODELOPS::pregCodigo);
    MarcasModelos tabela(*this);
    std::vector<CCFDono<Ps>> achados;
    CF_RETORNA_SE_FALHA(tabela.Percorre([&](uint32_t posicao, const REG_CF_MARCA_MODELO& reg) {
        if (reg.ucExcluido || (reg.ucTipo & filtro.ucTipoMarcaModelo) == 0 ||
            !Atende(filtro.ulPonteiroTalvoMarcaModelo, reg.ulPonteiroTalvoMarcaModelo))
            return S_OK;
        CCFDono<Ps> ps;
        CF_RETORNA_SE_FALHA(tabela.Converte<Ps>(posicao, reg, &ps, LeCodigoMarcaModelo));
        if (!codigo.empty() && !IgualSemCaixa(codigo, LeTexto(ps, &Ps::pregCodigo)))
            return S_OK;
        return LeDescricaoMarcaModelo(tabela, reg, &achados.emplace_back(std::move(ps)));
    }));
    DefineLista(*lista, &_REG_CF_LISTA_MARCA_MODELOPS::pLista, std::move(achados));
    return S_OK;
}
