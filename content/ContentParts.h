#pragma once
// The registration function of each area of content, called in order by registerAll().

namespace tidewake::content {

}  // namespace tidewake::content
