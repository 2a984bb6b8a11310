# file 6793 of QVXAgent
854
server gauge interval channel module user commit socket query cache query user server field 20095
value buffer token server access schema audit table user warning request 22274
schema channel socket gauge table query index 79127
patch request level session session token user 74987
level service commit query token agent user warning report 87628
response rollback channel report role index error report batch 37112
audit stream response commit server pool query debug status 9498
channel config config table interval level module field 73865
stream response channel trace level index gauge buffer 43588
service response trace warning retry query metric client agent cache module service cache 45424
update interval audit token client audit queue gauge 39518
trace buffer field service client metric trace session stream level window 27301
session buffer buffer table error field 54987
module level metric level stream value commit config user user 70368
commit status response token sc