/*
 * Ties methods of CServidorConexaoTalvo to fixed numbers at compile time, by specialising
 * InterfaceDe with a class descriptor and a list that pairs each number with a member pointer.
 * Nothing here runs by itself: code that uses InterfaceDe for this server finds both through the
 * specialisation.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

// Each number is written out and not counted, so an entry can be added without renumbering the
// others. The list starts at 3 and has gaps, so a method's place in it does not give its number:
// GetPrecoUnitarioVenda is 31 and the next entry is 41. An entry whose method is removed from the
// server no longer compiles.
template <>
struct InterfaceDe<CServidorConexaoTalvo> {
    using S = CServidorConexaoTalvo;
    // A reference, so the descriptor itself is reached here and not a copy.
    static constexpr const ClasseHost& classe = kZQCF_ConexaoTalvo;
    // Number 4 is reserved.
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::AtualizaDados>,
        Metodo<5, &S::GravaInformacoesECF>,
        Metodo<6, &S::ExisteNumeroCaixaECF>,
        Metodo<7, &S::BuscaListaBaseDados>,
        Metodo<8, &S::FazLogin>,
        Metodo<9, &S::RazaoSocial>,
        Metodo<10, &S::EncerraSessao>,
        Metodo<11, &S::LeEmpresa>,
        Metodo<12, &S::ExisteFilial>,
        Metodo<13, &S::LeFilial>,
        Metodo<14, &S::BuscaFiliais>,
        Metodo<15, &S::GetLogoFilial>,
        Metodo<16, &S::GetCertificadoFilial>,
        Metodo<17, &S::LeUsuario>,
        Metodo<18, &S::BuscaUsuario>,
        Metodo<19, &S::GravaPermissaoUsuario>,
        Metodo<20, &S::LePermissaoUsuario>,
        Metodo<21, &S::ExisteVendedor>,
        Metodo<22, &S::LeVendedor>,
        Metodo<23, &S::BuscaVendedores>,
        Metodo<24, &S::ExisteCliente>,
        Metodo<25, &S::LeCliente>,
        Metodo<26, &S::BuscaClientes>,
        Metodo<27, &S::GetFornecedor>,
        Metodo<28, &S::ExisteTabelaPreco>,
        Metodo<29, &S::LeTabelaPreco>,
        Metodo<30, &S::BuscaTabelasPreco>,
        Metodo<31, &S::GetPrecoUnitarioVenda>,
        Metodo<41, &S::ExisteFormaPagto>,
        Metodo<42, &S::LeFormaPagto>,
        Metodo<43, &S::BuscaFormasPagto>,
        Metodo<44, &S::ExisteCondicaoPagto>,
        Metodo<45, &S::LeCondicaoPagto>,
        Metodo<46, &S::BuscaCondicaoPagto>,
        Metodo<52, &S::LeEmissorECF>,
        Metodo<53, &S::LeEmissorECFFromSerial>,
        Metodo<54, &S::BuscaPonteirosEmissorECF>,
        Metodo<55, &S::LePonteirosEmissorECF>,
        Metodo<56, &S::BuscaEmissorECF>,
        Metodo<65, &S::LeEquipamento>,
        Metodo<66, &S::ExisteEquipamento>,
        Metodo<67, &S::BuscaEquipamentos>,
        Metodo<68, &S::LeMarcaModelo>,
        Metodo<69, &S::ExisteMarcaModelo>,
        Metodo<70, &S::BuscaMarcaModelo>,
        Metodo<72, &S::AtualizaEmissorECF>,
        Metodo<81, &S::FuncaoGenerica>>;
    // clang-format on
};
