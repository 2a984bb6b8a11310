# file 16452 of QVXServer
w thread interval status service 36623
table window gauge schema window error client level error rollback access session 43303
index server agent metric warning debug server retry user client response gauge 59113
trace audit retry rollback retry window socket record request handler error client config agent 24926
token thread config audit queue cache timeout counter level timeout 55710
error access config config queue batch metric timeout stream pool query user interval 28729
pool timeout role warning report query config report host host index user buffer status 51285
channel patch update audit token query host stream session rollback 5658
service audit gauge host patch retry value request window agent retry 4794
index cache response debug config level update stream error error host access 76201
socket error value counter window 60819
record access pool gauge queue audit record error access metric error counter thread q