/*
 * Shows discount limits with the users they belong to. The limit and its kind are formatted from
 * the row's own record by the functions in the column list, while nickname and name lie in another
 * record, which GetTextoCelula reads by the user's position. The grid therefore needs its
 * connection set before those cells are drawn.
 */
#include "ui/admin/filial/CFGridUsuarioLimiteDesconto.h"

#include "base/money/Moeda.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosUsuario.h"

namespace {

using enum AlinhamentoColuna;

constexpr int32_t kLocalLeituraUsuario = 402940;

// Must follow the order of the column list in the constructor, since GetTextoCelula compares the
// grid's column index with these values.
enum Coluna { Apelido, Nome, Limite, Tipo };

// The user's columns are read in GetTextoCelula, through the connection.
std::string DoUsuario(const CCFDadosLimiteDesconto&) {
    return {};
}

}  // namespace

CCFGridUsuarioLimiteDesconto::CCFGridUsuarioLimiteDesconto()
    : CCFGridLista("GridUsuarioLimiteDesconto",
                   {
                       {{"Apelido", 100, Esquerda}, DoUsuario},
                       {{"Nome", 250, Esquerda}, DoUsuario},
                       {{"Limite Desconto", 100, Direita, TipoColuna::Moeda},
                        [](const CCFDadosLimiteDesconto& limite) {
                            return FormataValorDecimais(limite.GetLimiteDesconto(), 2);
                        }},
                       {{"Percentual/Valor", 110, Centro},
                        [](const CCFDadosLimiteDesconto& limite) {
                            // A kind other than Percentual reads as "Valor".
                            return std::string(limite.GetTipoLimiteDesconto() == TipoLimiteDesconto::Percentual
                                                   ? "Percentual"
                                                   : "Valor");
                        }},
                   }) {
    SetMostraLinha(false);
}

std::string CCFGridUsuarioLimiteDesconto::GetTextoCelula(int32_t registro, int coluna) {
    const CCFDadosLimiteDesconto* const limite = GetRegistro(registro);
    // The null test comes first because the user's position is taken from the record below.
    if (!limite || (coluna != Apelido && coluna != Nome))
        return CCFGridLista::GetTextoCelula(registro, coluna);
    CCFDadosUsuario usuario;
    CCFBufferDados& conexao = *GetConexoes();
    // Each cell does its own read, so drawing one row asks for the same user twice.
    if (const HRESULT hr = conexao.LeBufferUsuario(limite->GetPonteiroUsuario(), &usuario); Failed(hr))
        ErroFatal(hr, kLocalLeituraUsuario, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()));
    return coluna == Apelido ? usuario.GetApelido() : usuario.GetNome();
}
