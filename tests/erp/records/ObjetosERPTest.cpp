// The ERP's record objects, with records made as the ERP's library makes them.

#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEmpresa.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosLimiteCredito.h"
#include "erp/records/CFDFDadosLoteEstoque.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "erp/records/CFDFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "erp/records/CFDFDadosVendedor.h"
#include "erp/records/CFDonoERP.h"
#include "tests/data/records/RecordSuites.h"

// The header also brings WireFormTest, which gets no instance here. GoogleTest reports a
// parameterised test without an instance as a failure unless it is explicitly allowed, as it is
// below.
RECORD_SUITE(ObjetosERP, DataObjectTest, CCFDFDadosInicializacaoIn, CCFDFDadosInicializacaoOut, CCFDFDadosUsuario,
             CCFDFDadosCondicaoPagto, CCFDFDadosTabelaPreco, CCFDFDadosProdutoServico, CCFDFDadosProdutoGrade,
             CCFDFDadosEmissorECF, CCFDFDadosNotaFiscal, CCFDFDadosAtoCotepe, CCFDFDadosEquipamento,
             CCFDFDadosMarcaModelo, CCFDFDadosPosicaoFinanceira, CCFDFDadosCertificado);
// These records go only to and from the ERP's library, never over the wire.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WireFormTest);

namespace {

// A fixed text keeps one byte for its terminator, whatever its width.
TEST(ObjetosERP, FixedTextsAreCutToTheirWidthLessOne) {
    // Longer than the widest limit in the table, 601, so the text is cut in every case.
    const std::string longText(700, 'x');
    // Takes setter and getter as pointers to members, since the classes tested have no setter in
    // common. The object is a copy that lives only for this call, so no case affects another.
    const auto kept = [&](auto object, auto set, auto get) {
        (object.*set)(longText);
        return std::ssize((object.*get)());
    };
    using Config = CCFDFDadosConfiguracoes;
    // The first number is the length kept and the second the length expected. The session company
    // keeps 23 of the 700 letters, so its field is 24 wide.
    const std::tuple<int64_t, int64_t, const char*> cases[] = {
        {kept(CCFDFDadosInicializacaoIn(), &CCFDFDadosInicializacaoIn::SetEmpresa,
              &CCFDFDadosInicializacaoIn::GetEmpresa),
         23, "session company"},
        {kept(CCFDFDadosUsuario(), &CCFDFDadosUsuario::SetSenha, &CCFDFDadosUsuario::GetSenha), 17, "password"},
        {kept(CCFDFDadosFilial(), &CCFDFDadosFilial::SetRazaoSocial, &CCFDFDadosFilial::GetRazaoSocial), 149,
         "branch name"},
        {kept(CCFDFDadosCliente(), &CCFDFDadosCliente::SetEmail, &CCFDFDadosCliente::GetEmail), 65, "e-mail"},
        {kept(CCFDFDadosFormaPagto(), &CCFDFDadosFormaPagto::SetTotalizadorTEF,
              &CCFDFDadosFormaPagto::GetTotalizadorTEF),
         15, "TEF totaliser"},
        {kept(CCFDFDadosMensagem(), &CCFDFDadosMensagem::SetTextoMensagem, &CCFDFDadosMensagem::GetTextoMensagem), 501,
         "message"},
        {kept(CCFDFDadosUnidadeMedida(), &CCFDFDadosUnidadeMedida::SetDescricao,
              &CCFDFDadosUnidadeMedida::GetDescricao),
         41, "unit"},
        {kept(CCFDFDadosProdutoServico(), &CCFDFDadosProdutoServico::SetClassificacao,
              &CCFDFDadosProdutoServico::GetClassificacao),
         29, "classification"},
        {kept(CCFDFDadosProdutoGradeItem(), &CCFDFDadosProdutoGradeItem::SetCodigoItemGrade,
              &CCFDFDadosProdutoGradeItem::GetCodigoItemGrade),
         5, "grid item"},
        {kept(CCFDFDadosEmissorECF(), &CCFDFDadosEmissorECF::SetNumeroSerial, &CCFDFDadosEmissorECF::GetNumeroSerial),
         29, "serial"},
        {kept(CCFDFDadosSaldoEstoque(), &CCFDFDadosSaldoEstoque::SetCodigoLocal,
              &CCFDFDadosSaldoEstoque::GetCodigoLocal),
         11, "storage location"},
        {kept(CCFDFDadosNotaFiscal(), &CCFDFDadosNotaFiscal::SetChaveNfe, &CCFDFDadosNotaFiscal::GetChaveNfe), 45,
         "access key"},
        {kept(CCFDFDadosNotaFiscalMensagemNFe(), &CCFDFDadosNotaFiscalMensagemNFe::SetComentario,
              &CCFDFDadosNotaFiscalMensagemNFe::GetComentario),
         601, "comment"},
        {kept(CCFDFDadosNaturezaOperacao(), &CCFDFDadosNaturezaOperacao::SetDescricaoLegal,
              &CCFDFDadosNaturezaOperacao::GetDescricaoLegal),
         311, "legal description"},
        {kept(CCFDFDadosCertificado(), &CCFDFDadosCertificado::SetNomeArquivo, &CCFDFDadosCertificado::GetNomeArquivo),
         259, "certificate file"},
        {kept(Config(), &Config::SetFonteVlrAproxTributos, &Config::GetFonteVlrAproxTributos), 51, "tax source"},
        {kept(CCFDFDadosRelatorioInicializao(), &CCFDFDadosRelatorioInicializao::SetComponente,
              &CCFDFDadosRelatorioInicializao::GetComponente),
         9, "report component"},
        {kept(CCFDFDadosInicializaGerador(), &CCFDFDadosInicializaGerador::SetRelatorioSelecionado,
              &CCFDFDadosInicializaGerador::GetRelatorioSelecionado),
         255, "chosen report"},
    };
    for (const auto& [length, expected, field] : cases)
        EXPECT_EQ(length, expected) << field;
}

// What the library hands over stays the library's: the object copies it, and only the lists count.
TEST(ObjetosERP, RecordsFromTheLibraryAreCopiedAsTheyCome) {
    CCFDonoERP<REG_DFCF_FT_NOTA_FISCAL_V10> invoice;
    // The helper sets both the count and the pointer of the record and gives back the elements, so
    // the second one can be filled on the spot.
    AlocaListaERP(2, invoice->QuantidadeProduto, invoice->ListaProduto)[1].PonteiroProduto = 77;
    invoice->QuantidadeServico = 3;  // without a list
    invoice->NumeroNotaFiscal = 1234;
    CCFDFDadosNotaFiscal object;
    object.CopiarDe(invoice.Get());
    // The count of 3 services came without a list and is read as 0, while the 2 products and the
    // plain number come through.
    EXPECT_EQ(std::tuple(object.GetQuantidadeProduto(), object.GetQuantidadeServico(), object.GetNumeroNotaFiscal()),
              std::tuple(2, 0, 1234));
    EXPECT_EQ(object.GetRefProduto(1).GetPonteiroProduto(), 77u);
    // The object's own record must not keep the library's pointer, which would dangle once the
    // library frees its list.
    EXPECT_EQ(object.GetDados().ListaProduto, nullptr);

    // A negative length of the DANFE is no block, whatever the pointer says.
    AlocaListaERP(16, invoice->QuantidadeBytesDANFE, invoice->ListaBytesDANFE);
    invoice->QuantidadeBytesDANFE = -1;
    object.CopiarDe(invoice.Get());
    EXPECT_EQ(object.GetQuantidadeBytesDANFE(), 0);
    // Makes the count match the 16 allocated bytes again while the record still owns them.
    invoice->QuantidadeBytesDANFE = 16;

    // A text is read to its terminator, not by the length that comes with it.
    CCFDonoERP<REG_DFCF_EQUIPAMENTO_V08> equipment;
    DefineTextoERP("Congelador", equipment->QtdBytesDescricao, equipment->Descricao);
    // Claims 200 bytes where only 11 were written. Reading by this length would run past the end
    // of the text.
    equipment->QtdBytesDescricao = 200;
    CCFDFDadosEquipamento loaded;
    loaded.CopiarDe(equipment.Get());
    EXPECT_EQ(loaded.GetDescricao(), "Congelador");
    CCFDono<REG_DFCF_EQUIPAMENTO_V08> written(loaded);
    // The length is worked out afresh when the object is written: 10 letters and the terminator,
    // not the 200 it was loaded with.
    EXPECT_EQ(written.QtdBytesDescricao, 11);

    // The substitute taxpayers have a 32-bit count.
    CCFDonoERP<REG_DFCF_DADOS_ATO_COTEPE_V08> fiscal;
    // 70,000 is beyond 16 bits and would shrink to 4,464 in a 16-bit count. The mark is set on the
    // last element, so it is found only if the whole list was copied.
    AlocaListaERP(70'000, fiscal->QuantidadeContribuinte, fiscal->ListaContribuinte)[69'999].DataInclusaoAlteracao =
        20240131;
    CCFDFDadosAtoCotepe data;
    data.CopiarDe(fiscal.Get());
    ASSERT_EQ(data.GetQuantidadeContribuinte(), 70'000);
    EXPECT_EQ(data.GetRefContribuinte(69'999).GetDataInclusaoAlteracao(), 20240131u);
}

// A count cut to its field would hand the library a name without its terminator, or fewer elements than it holds.
TEST(ObjetosERP, AListOrTextTooLongForItsCountIsRefusedRatherThanCut) {
    CCFDFDadosProdutoServico named;
    // The object itself takes a text of this length. The refusal comes when the record is built
    // from it, because only the record has a count that can overflow.
    named.SetNomeProdutoServico(std::string(70'000, 'n'));
    EXPECT_THROW(CCFDono<REG_DFCF_PRODUTO_SERVICO_V09>{named}, std::invalid_argument);
    CCFDFDadosProdutoServico extra;
    extra.GetPtrListaInfoExtra()->SetSize(70'000);  // a 16-bit count
    // Cut to 16 bits, the count would be 70,000 - 65,536 = 4,464.
    EXPECT_THROW(CCFDono<REG_DFCF_PRODUTO_SERVICO_V09>{extra}, std::invalid_argument);
    // The largest count that still fits must pass, so the limit is not one too low.
    extra.GetPtrListaInfoExtra()->SetSize(65'535);
    EXPECT_EQ(CCFDono<REG_DFCF_PRODUTO_SERVICO_V09>{extra}.QuantidadeInfoExtra, 65'535);
}

// A list given itself, or one of its own elements, keeps its content; a bad index changes nothing.
TEST(ObjetosERP, ListsSurviveTheirOwnElementsAndRefuseBadIndices) {
    CCFDFDadosUsuario user;
    user.GetPtrListaFilialAtiva()->SetSize(100);  // a list sized at once has no room to spare
    // Position i holds the key i + 1, so a lost or shifted element can be told by its number.
    for (uint32_t key = 1; key <= 100; ++key)
        user.GetPtrListaFilialAtiva()->GetAt(key - 1).SetPonteiroFilial(key);
    user.AdicionaFilialAtiva(user.GetRefFilialAtiva(0));  // grows past the storage that holds its argument
    user.SetListaFilialAtiva(user.GetRefListaFilialAtiva());
    // Assigns the object to itself; the cast keeps compilers from warning about it.
    user = static_cast<const CCFDFDadosUsuario&>(user);
    user.SetFilialAtiva(5, user.GetRefFilialAtiva(5));
    // The 100 elements and the one added make 101. Valid positions are therefore 0 to 100, and 101
    // is the first bad one below.
    ASSERT_EQ(user.GetQuantidadeFilialAtiva(), 101);
    EXPECT_EQ(user.GetRefFilialAtiva(100).GetPonteiroFilial(), 1u);
    EXPECT_EQ(user.GetRefFilialAtiva(5).GetPonteiroFilial(), 6u);

    // A copy taken before the bad calls. Comparing with it shows that they threw before changing
    // anything.
    const CCFDFDadosUsuario before = user;
    EXPECT_THROW(user.GetRefFilialAtiva(101), std::invalid_argument);
    EXPECT_THROW(user.GetFilialAtiva(-1), std::invalid_argument);
    // The first index is good and the second is not, so both have to be checked before either
    // element is moved.
    EXPECT_THROW(user.TrocaFilialAtiva(0, 101), std::invalid_argument);
    EXPECT_THROW(user.DeletarFilialAtiva(101), std::invalid_argument);
    EXPECT_EQ(user, before);

    // Positions 0 and 100 both hold the key 1, the last being a copy of the first. The next swap
    // exchanges the keys 1 and 2 of the first two positions.
    user.TrocaFilialAtiva(0, 100);
    EXPECT_EQ(user.GetRefFilialAtiva(0).GetPonteiroFilial(), 1u);
    user.TrocaFilialAtiva(0, 1);
    EXPECT_EQ(std::tuple(user.GetRefFilialAtiva(0).GetPonteiroFilial(), user.GetRefFilialAtiva(1).GetPonteiroFilial()),
              std::tuple(2u, 1u));
}

}  // namespace
