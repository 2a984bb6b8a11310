# file 663 of QVXServer
8
service service debug stream table error debug status index host gauge 85358
socket record socket response metric debug 68467
trace update client error patch config patch token server agent role retry server 8477
field level counter config window role server service retry warning queue debug server 26220
session stream response report query response request rollback request query batch schema patch 86001
buffer timeout queue response token report level role 79127
value response user role update window token client batch request 82627
thread token schema server gauge 91544
level gauge socket server status service audit 83827
schema field config table debug retry query module stream 81279
pool service queue pool record handler gauge stream error rollback index service 71927
access status queue channel cache module report error table pool table batch channel 51065
audit token queue timeout window agent agent error 32036
session error module warning retry metric request 68686
role value audit report 84066
update service role token request gauge handler retry server 51058
handler session pool channel retry host module queue socket retry agent patch 90713
module status cache record 63075
service module batch metric