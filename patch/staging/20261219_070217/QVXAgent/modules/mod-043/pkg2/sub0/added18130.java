# file 18130 of QVXAgent
 interval query 26675
query patch pool record field pool agent handler thread queue pool window 64958
trace query user cache batch batch 13292
warning cache pool channel agent agent module channel value response config debug warning 71907
server access metric trace queue 44950
batch buffer timeout thread window retry retry request handler commit retry 99758
metric debu