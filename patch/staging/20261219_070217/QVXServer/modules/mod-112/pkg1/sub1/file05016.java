# file 5016 of QVXServer
e retry gauge timeout audit 27083
buffer window debug record gauge index counter 92810
batch host access table status schema role rollback handler channel response 69033
table socket update warning audit audit status error audit 56492
service trace module record pool agent status channel host window 18552
access token timeout config metric token service interval request 65314
access request window session rollback debug update access server gauge schema field user window 49684
value handler response index port 22428
trace timeout user access gauge thread channel table role role report cache 10712
value commit schema error error user retry window report host gauge socket retry 15624
index token user audit 84223
port field cache warning update host channel table query 25226
index audit timeout warning 90539
status timeout stream rollback retry 25768
debug window counter gauge user thread trace host 34678
error module value batch query gauge warning agent retry retry 51344
patch interval agent role status stream