#pragma once

#include <QString>

// The application bundle: a directory of helper programs shipped with Tessor. A resource
// named N exists when an executable file of exactly that name is there.
namespace Bundle
{

// The helpers' folder at the path from bin to libexec/tessor fixed when the project was
// configured (../libexec/tessor by default), unless a test pointed it elsewhere.
QString directory();
void setDirectory(const QString &dir);

// Path of the executable resource `name`, or a null string when there is none.
QString pathForResource(const QString &name);

// A program found by bare name: the user's PATH first, then the bundle. Null when neither has it.
QString findExecutable(const QString &name);

} // namespace Bundle
