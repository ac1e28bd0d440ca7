#include "ui/admin/pendentes/CFGridsPendentes.h"

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosUsuario.h"

namespace {

using enum AlinhamentoColuna;
constexpr TipoColuna kData = TipoColuna::Data;
constexpr TipoColuna kTexto = TipoColuna::Texto;

std::string ComoData(uint32_t data) {
    return CCFDataEx(data).GetData("/");
}

std::string ComoHora(uint32_t hora) {
    return CCFDataEx(0, hora).GetHora(":");
}

std::string ComoValor(CURRENCY valor) {
    return FormataValorDecimais(valor, 2);
}

}  // namespace

// clang-format off
CCFGridCuponsFiscaisPendentes::CCFGridCuponsFiscaisPendentes() : CCFGridLista("GridCuponsFiscaisPendentes", {
    {{"Data", 80, Centro, kData}, [](auto& cupom) { return ComoData(cupom.GetDataEmissao()); }},
    {{"Hora", 60, Centro, kTexto}, [](auto& cupom) { return ComoHora(cupom.GetHoraEmissao()); }},
    {{"COO", 100, Direita, kTexto}, [](auto& cupom) { return std::to_string(cupom.GetNumeroCOO()); }},
    {{"CCF", 100, Direita, kTexto}, [](auto& cupom) { return std::to_string(cupom.GetNumeroCCF()); }},
    {{"Valor", 100, Direita, kTexto}, [](auto& cupom) { return ComoValor(cupom.GetVlrTotalAPagar()); }},
}) {}

CCFGridMovtCaixaPendentes::CCFGridMovtCaixaPendentes() : CCFGridLista("GridMovtCaixaPendentes", {
    {{"Data", 80, Centro, kData}, [](auto& movimento) { return ComoData(movimento.GetData()); }},
    {{"Tipo", 200, Esquerda, kTexto}, [](auto& movimento) { return GetDescricaoTipoMovimentoCaixa(movimento.GetTipo()); }},
    {{"Valor", 150, Direita, kTexto}, [](auto& movimento) { return ComoValor(movimento.GetVlrAcumulado()); }},
}) {}

CCFGridChequesRetiradosPendentes::CCFGridChequesRetiradosPendentes() : CCFGridLista("GridChequesRetiradosPendentes", {
    {{"Banco", 60, Direita, kData}, &CCFDadosChequeRecebido::GetCodigoBanco},
    {{"Agência", 60, Direita, kTexto}, &CCFDadosChequeRecebido::GetNumeroAgencia},
    {{"Nr Cheque", 150, Direita, kTexto}, &CCFDadosChequeRecebido::GetNumeroCheque},
    {{"Valor", 150, Direita, kTexto}, [](auto& cheque) { return ComoValor(cheque.GetVlrRecebido()); }},
}) {}

CCFGridLogCOOPendentes::CCFGridLogCOOPendentes() : CCFGridLista("GridLogCOOPendentes", {
    {{"Data", 80, Centro, kData}, [](auto& log) { return ComoData(log.GetDataRegistro()); }},
    {{"Hora", 60, Centro, kTexto}, [](auto& log) { return ComoHora(log.GetHoraRegistro()); }},
    {{"Tipo", 250, Esquerda, kTexto}, [](auto& log) { return GetDescricaoTipoOperacao(log.GetTipoOperacao()); }},
    {{"COO", 100, Direita, kTexto}, [](auto& log) { return std::to_string(log.GetNumeroCOO()); }},
}) {}

CCFGridTrocaOperadorPendente::CCFGridTrocaOperadorPendente() : CCFGridLista("GridTrocaOperadorPendente", {
    {{"Data", 80, Centro, kData}, [](auto& troca) { return ComoData(troca.GetDataTroca()); }},
    {{"Hora", 60, Centro, kTexto}, [](auto& troca) { return ComoHora(troca.GetHoraTroca()); }},
    {{"De", 150, Esquerda, kTexto}, [this](auto& troca) { return GetNomeUsuario(troca.GetPonteiroUsuarioAnterior()); }},
    {{"Para", 150, Esquerda, kTexto}, [this](auto& troca) { return GetNomeUsuario(troca.GetPonteiroUsuarioAtual()); }},
}) {}

CCFGridMapaResumoPendentes::CCFGridMapaResumoPendentes() : CCFGridLista("GridMapaResumoPendentes", {
    {{"Data", 80, Centro, kData}, [](auto& mapa) { return ComoData(mapa.GetDataEmissao()); }},
    {{"Hora", 60, Centro, kTexto}, [](auto& mapa) { return ComoHora(mapa.GetHoraEmissao()); }},
    {{"COO", 100, Direita, kTexto}, [](auto& mapa) { return std::to_string(mapa.GetCOOFinal()); }},
}) {}
// clang-format on

const std::string& CCFGridTrocaOperadorPendente::GetNomeUsuario(uint32_t usuario) {
    auto [nome, novo] = m_nomes.try_emplace(usuario);
    if (novo) {
        CCFDadosUsuario dados;
        if (usuario != 0 && Succeeded(GetConexoes()->LeUsuario(usuario, &dados)))
            nome->second = dados.GetNome();
    }
    return nome->second;
}
